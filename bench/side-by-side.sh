# Shared by bench/startup.sh and bench/memory.sh (sourced, not run).

# Prints min, median and max of the numbers on stdin, one a line.
summary() {
  sort -n | awk '{ v[NR] = $1 } END { m = (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2;
                                    printf "min %8.2f   median %8.2f   max %8.2f\n", v[1], m, v[NR] }'
}

# Appends a, b and a / b to the files $1.a, $1.b and $1.ratio.
record_pair() {
  echo "$2" >>"$1.a"
  echo "$3" >>"$1.b"
  awk -v a="$2" -v b="$3" 'BEGIN { printf "%.3f\n", a / b }' >>"$1.ratio"
}

# Prints the three lines of a pair recorded under $1, labelled $2 and $3.
print_pair() {
  printf '  %-28s ' "$2" && summary <"$1.a"
  printf '  %-28s ' "$3" && summary <"$1.b"
  printf '  %-28s ' "ratio (pair by pair)" && summary <"$1.ratio"
}
