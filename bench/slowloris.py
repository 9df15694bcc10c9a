#!/usr/bin/env python3
"""Normal requests while slow clients trickle theirs: lawnslide-server's /timestamp.php latency.

Starts each server binary given, opens ADDRESSES slow clients (127.0.0.2, .3, ...) with SOCKETS
connections each, every one sending a request head a byte at a time (one byte a second), then
times REQUESTS plain GET /timestamp.php one after another from 127.0.0.1 and prints p50/p99 in
ms (requests that got no answer within 10 s count as 10 s). RUNS runs per binary; min/median/max.

usage: bench/slowloris.py [--runs 3] [--addresses 32] [--sockets 8] [--requests 200] SERVER...
"""
import argparse
import socket
import statistics
import subprocess
import threading
import time


def free_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


def timed_get(port):
    start = time.monotonic()
    try:
        with socket.create_connection(("127.0.0.1", port), timeout=10) as s:
            s.sendall(b"GET /timestamp.php HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n")
            while s.recv(4096):
                pass
    except OSError:
        return 10.0
    return time.monotonic() - start


def trickle(port, address, sockets, stop):
    conns = []
    for _ in range(sockets):
        try:
            s = socket.socket()
            s.bind((address, 0))
            s.connect(("127.0.0.1", port))
            conns.append(s)
        except OSError:
            pass
    head = b"GET /timestamp.php HTTP/1.1\r\nHost: x\r\nX-Slow: " + b"a" * 1000
    at = 0
    while not stop.is_set() and at < len(head):
        for s in conns:
            try:
                s.send(head[at:at + 1])
            except OSError:
                pass
        at += 1
        stop.wait(1.0)
    for s in conns:
        s.close()


def run(server, args):
    port = free_port()
    proc = subprocess.Popen([server, "--port", str(port)], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        for _ in range(100):
            if timed_get(port) < 10:
                break
            time.sleep(0.05)
        stop = threading.Event()
        slow = [threading.Thread(target=trickle, args=(port, f"127.0.0.{2 + i}", args.sockets, stop))
                for i in range(args.addresses)]
        for t in slow:
            t.start()
        time.sleep(1.5)  # every slow connection is open and has sent its first bytes
        times = sorted(timed_get(port) for _ in range(args.requests))
        stop.set()
        for t in slow:
            t.join()
        p50 = times[len(times) // 2] * 1000
        p99 = times[min(len(times) - 1, int(len(times) * 0.99))] * 1000
        return p50, p99
    finally:
        proc.terminate()
        proc.wait()


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--runs", type=int, default=3)
    parser.add_argument("--addresses", type=int, default=32)
    parser.add_argument("--sockets", type=int, default=8)
    parser.add_argument("--requests", type=int, default=200)
    parser.add_argument("servers", nargs="+")
    args = parser.parse_args()
    for server in args.servers:
        p50s, p99s = [], []
        for n in range(args.runs):
            p50, p99 = run(server, args)
            print(f"{server} run {n + 1}: p50 {p50:.2f} ms, p99 {p99:.2f} ms", flush=True)
            p50s.append(p50)
            p99s.append(p99)
        for name, values in (("p50", p50s), ("p99", p99s)):
            print(f"{server}: {name} min {min(values):.2f} median {statistics.median(values):.2f} "
                  f"max {max(values):.2f} ms ({args.addresses} addresses x {args.sockets} slow sockets)")


if __name__ == "__main__":
    main()
