// What the web runs check of a message box's waits: the program records the stack of each wait
// for an answer, which must hold only functions the link built to unwind and wind back up.
import fs from "node:fs";
import path from "node:path";

// Every function on the stack while a box waited is one the link built to unwind: one that a
// pattern of the list it was given matches (by the names the link wrote beside the program).
export async function checkWaits(page, pageDir, steps, complete = true) {
  const stacks = await page.evaluate(() => window.tendreliaWaits);
  const boxes = steps.filter((s) => s.expect === "box").length;
  // A box waits at least once, for its answer (unless the run stopped short).
  if (complete && stacks.length < boxes)
    throw new Error(`${boxes} boxes were shown, but the program waited only ${stacks.length} times`);
  const names = new Map();
  for (const line of fs.readFileSync(path.join(pageDir, "tendrelia.js.symbols"), "utf8").split("\n")) {
    const at = line.indexOf(":");
    // The map writes a name's blanks, brackets, commas and other bytes as \ and two hex digits.
    const name = line.slice(at + 1).replace(/\\([0-9a-f]{2})/g, (_, hex) => String.fromCharCode(parseInt(hex, 16)));
    if (at > 0) names.set(Number(line.slice(0, at)), Buffer.from(name, "latin1").toString("utf8"));
  }
  const patterns = fs.readFileSync(path.join(pageDir, "suspending-functions.txt"), "utf8").split("\n")
    .filter((p) => p.trim())
    .map((p) => new RegExp(`^${p.trim().replace(/[.+?^${}()|[\]\\]/g, "\\$&").replace(/\*/g, ".*")}$`));
  const missing = new Set();
  for (const stack of stacks)
    for (const [, index] of stack.matchAll(/wasm-function\[(\d+)\]/g)) {
      const name = names.get(Number(index)) ?? `function ${index}`;
      if (!patterns.some((p) => p.test(name))) missing.add(name);
    }
  if (missing.size)
    throw new Error("while a box waited for its answer, these functions were on the stack, but the link did not" +
      ` build them to unwind (packaging/web/suspending-functions.txt): ${[...missing].join("; ")}`);
  console.log(`  ${stacks.length} waits for an answer, every function on their stacks built to unwind`);
}
