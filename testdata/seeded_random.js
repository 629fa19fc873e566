// A small random generator with a fixed seed (mulberry32) for the scripts that write test data,
// so that every build writes the same data. seededRandom(seed) gives random() in [0, 1) and the
// helpers pick(list), chance(p) and number(low, high) (both ends included) over it.
'use strict';

module.exports = function seededRandom(initialSeed) {
  let seed = initialSeed;
  function random() {
    seed = (seed + 0x6d2b79f5) | 0;
    let t = seed;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  }
  return {
    random,
    pick: (list) => list[Math.floor(random() * list.length)],
    chance: (p) => random() < p,
    number: (low, high) => low + Math.floor(random() * (high - low + 1)),
  };
};
