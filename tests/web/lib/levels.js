'use strict';
// The shortest swipes for a level, from the level tool's solver (`lawnslide-levels solve`).
const { execFileSync } = require('node:child_process');
const path = require('node:path');
const { ROOT } = require('./harness');

const LEVELS_FILE = path.join(ROOT, 'assets', 'levels', 'levels.txt');

// The desktop build that holds the tool: the one ./do built (LAWNSLIDE_BUILD_DIR), else build/dev.
function levelTool() {
  return path.resolve(ROOT, process.env.LAWNSLIDE_BUILD_DIR || 'build/dev', 'app', 'lawnslide-levels');
}

// ["Left", "Down", ...] for level `number` (1 = first) of the shipped level file.
function solveLevel(number, file = LEVELS_FILE) {
  const out = execFileSync(levelTool(), ['solve', file, '--level', String(number)], { encoding: 'utf8' });
  const found = /: (\d+) swipes: ([A-Za-z ]+?) \[/.exec(out);
  if (!found) throw new Error(`lawnslide-levels found no solution for level ${number}: ${out.trim()}`);
  const swipes = found[2].trim().split(/\s+/);
  if (swipes.length !== Number(found[1])) throw new Error(`lawnslide-levels: ${found[1]} swipes announced, ${swipes.length} listed`);
  return swipes;
}

module.exports = { solveLevel, levelTool, LEVELS_FILE };
