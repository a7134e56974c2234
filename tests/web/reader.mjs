// A complete run of the web build in headless Chromium as a screen-reader user makes it: the page
// is read only through Chromium's accessibility tree (CDP), each control is found there by its
// role and name and pressed as a reader presses it (the page's focus moved onto it, then its
// click), and after each action the tree must hold what a reader hears of the Linux build at the
// same point (the plan: windows and boxes, roles, names, states, the focus, what is announced).
//
// Usage: node reader.mjs --page <build-web> --plan <folder of plan.json> --run hf|hh|ff|fh|keys
//                        [--phone]
// keys: the keyboard alone, the focus checked at every step. --phone: a phone held upright.
import fs from "node:fs";
import path from "node:path";

import { finish, launchChromium } from "./chromium.mjs";
import { servePage } from "./serve.mjs";
import { args, option, puppeteer } from "./packages.mjs";
import { checkWaits } from "./waits.mjs";

const pageDir = path.resolve(option("--page"));
const planDir = option("--plan");
const runName = option("--run");
const phone = args.includes("--phone");
const plan = JSON.parse(fs.readFileSync(path.join(planDir, "plan.json"), "utf8"));
const run = plan.runs[runName];
if (!run) throw new Error(`no run ${runName} in the plan`);
const keysOnly = runName === "keys";
const label = `reader ${runName}${phone ? " phone" : ""}`;
// Safety nets: each look polls the tree until it holds what is expected.
const waitMs = 15000;
const revealWaitMs = 30000;

// --- The page, served on the loopback ----------------------------------------------------------
const server = await servePage(pageDir);
const origin = server.origin;

const chromium = await launchChromium(puppeteer, ["--force-renderer-accessibility"]);
const browser = chromium.browser;

// --- What a reader hears ----------------------------------------------------------------------
// A reader says blanks and line breaks alike, as a pause at most.
const spoken = (text) => (text ?? "").replace(/\s+/g, " ").trim();

function describe(node, states = true) {
  if (!node) return "nothing";
  let said = `${node.role === "text" ? "the text" : node.role} "${spoken(node.name)}"`;
  if (node.group) said += ` (in "${spoken(node.group)}")`;
  if (states && node.role === "radio") said += node.checked ? ", checked" : ", not checked";
  if (states && node.role === "button" && node.default) said += ", pressed by Enter";
  return said;
}

const sameNode = (a, b) => a.role === b.role && spoken(a.name) === spoken(b.name) &&
  spoken(a.group) === spoken(b.group) && Boolean(a.checked) === Boolean(b.checked) &&
  Boolean(a.default) === Boolean(b.default);

// The page's tree as a reader meets it: its windows and boxes (those not inert), each with the
// texts, groups, option buttons, buttons and pictures in it; the node with the focus; and what
// the polite live region has said.
async function readTree(cdp) {
  const { nodes } = await cdp.send("Accessibility.getFullAXTree");
  const byId = new Map(nodes.map((n) => [n.nodeId, n]));
  const property = (n, name) => n.properties?.find((p) => p.name === name)?.value.value;
  const seen = { windows: [], focus: null, log: [] };
  const textOf = (n) => {
    const lines = [];
    const collect = (m) => {
      if (!m) return;
      if (!m.ignored && m.role?.value === "StaticText") lines.push(m.name?.value ?? "");
      for (const c of m.childIds ?? []) collect(byId.get(c));
    };
    collect(n);
    return lines.join("\n");
  };
  const walk = (n, context) => {
    if (!n) return;
    const role = n.role?.value;
    const name = n.name?.value ?? "";
    let inner = context;
    if (!n.ignored) {
      const entry = { role, name, group: context.group, backend: n.backendDOMNodeId };
      if (role === "dialog" || role === "alertdialog") {
        const w = { role, name, modal: property(n, "modal") === true, description: n.description?.value ?? "",
          nodes: [], backend: n.backendDOMNodeId };
        seen.windows.push(w);
        inner = { window: w, group: "" };
        entry.group = "";
      } else if (role === "log") {
        for (const c of n.childIds ?? []) seen.log.push(textOf(byId.get(c)));
        return;
      } else if (context.window && role === "paragraph") {
        context.window.nodes.push({ ...entry, role: "text", name: textOf(n) });
        return;
      } else if (context.window && role === "group") {
        context.window.nodes.push(entry);
        inner = { ...context, group: name };
      } else if (context.window && role === "radio") {
        context.window.nodes.push({ ...entry, checked: property(n, "checked") === "true" });
      } else if (context.window && role === "button") {
        context.window.nodes.push({ ...entry, default: property(n, "keyshortcuts") === "Enter" });
      } else if (context.window && role === "image") {
        context.window.nodes.push(entry);
      }
      if (property(n, "focused") && role !== "RootWebArea") {
        seen.focus = role === "radio" ? { ...entry, checked: property(n, "checked") === "true" }
          : role === "button" ? { ...entry, default: property(n, "keyshortcuts") === "Enter" } : entry;
      }
    }
    for (const c of n.childIds ?? []) walk(byId.get(c), inner);
  };
  walk(nodes[0], {});
  return seen;
}

// What the desktop's reader hears at a step: the windows on screen, but under a box only the
// box (the window under it is inert while it is up).
function expectedWindows(reader) {
  const windows = reader.windows;
  return windows.length && windows[windows.length - 1].modal ? [windows[windows.length - 1]] : windows;
}

// The first thing a reader would hear wrong, or null.
function wrong(step, seen, announced) {
  const expected = expectedWindows(step.reader);
  for (const w of expected) {
    if (!seen.windows.some((s) => s.role === w.role && spoken(s.name) === spoken(w.name)))
      return w.role === "alertdialog" ? `the box "${w.name}" is not announced`
        : `the window "${w.name}" is not heard (the reader hears ${seen.windows.map((s) => `${s.role} "${s.name}"`).join(", ") || "no window"})`;
  }
  for (const s of seen.windows) {
    if (!expected.some((w) => s.role === w.role && spoken(s.name) === spoken(w.name)))
      return `the reader hears a ${s.role} "${s.name}" that is not on screen${
        expected.some((w) => w.modal) ? " (or not inert under the box)" : ""}`;
  }
  for (const w of expected) {
    const s = seen.windows.find((x) => x.role === w.role && spoken(x.name) === spoken(w.name));
    const where = w.role === "alertdialog" ? `the box "${w.name}"` : `the window "${w.name}"`;
    if (w.role === "alertdialog") {
      if (!s.modal) return `${where} is not said to be modal`;
      const prompt = w.nodes.filter((n) => n.role === "text").map((n) => n.name).join(" ");
      if (spoken(s.description) !== spoken(prompt))
        return `${where} is announced with "${s.description}", not with its prompt "${spoken(prompt)}"`;
    }
    for (let i = 0; i < Math.max(w.nodes.length, s.nodes.length); ++i) {
      const e = w.nodes[i];
      const g = s.nodes[i];
      if (e && g && sameNode(e, g)) continue;
      if (e && g && e.role === "radio" && g.role === "radio" && spoken(e.name) === spoken(g.name) &&
          e.checked !== g.checked)
        return `in ${where}, option "${spoken(e.name)}" is ${g.checked ? "" : "not "}checked, where the desktop's is${
          e.checked ? "" : " not"}`;
      return `in ${where}, the reader hears ${describe(g)} where the desktop says ${describe(e)}`;
    }
  }
  const focus = step.reader.focus;
  if (focus?.role) {
    const f = seen.focus;
    const same = f && (focus.role === "dialog" ? f.role === "dialog" || f.role === "alertdialog" : f.role === focus.role) &&
      spoken(f.name) === spoken(focus.name) && (!focus.group || spoken(f.group) === spoken(focus.group));
    if (!same) return `the focus is on ${describe(f)}, where the desktop's is on ${describe(focus)}`;
  }
  const said = [...seen.log].map(spoken).sort();
  const due = [...announced].map(spoken).sort();
  if (JSON.stringify(said) !== JSON.stringify(due))
    return `the live region has said ${JSON.stringify(said)}, where the texts that came into the window since it` +
      ` appeared are ${JSON.stringify(due)}, each to be said once`;
  return null;
}

// --- The run ----------------------------------------------------------------------------------
async function drive() {
  const page = await browser.newPage();
  page.on("console", (message) => logs.push(message.text()));
  page.on("pageerror", (error) => logs.push(String(error)));
  await recordWaits(page);
  if (phone) await page.setViewport({ width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true });
  else await page.setViewport({ width: 1024, height: 768, deviceScaleFactor: 1 });
  await page.goto(`${origin}/`, { waitUntil: "load" });
  const cdp = await page.createCDPSession();
  await cdp.send("Accessibility.enable");

  let step = 0;
  let previousWhat = "the page opening";
  // What the live region must have said in the window on screen: the texts that came into it
  // since it appeared.
  let announced = [];
  let lastWindow = null;
  let lastTexts = [];

  async function look(s) {
    const top = s.reader.windows.filter((w) => !w.modal).at(-1);
    if (top && s.expect === "window") {
      const texts = top.nodes.filter((n) => n.role === "text").map((n) => spoken(n.name));
      if (top.window !== lastWindow) announced = [];
      else {
        const before = [...lastTexts];
        for (const t of texts) {
          const at = before.indexOf(t);
          if (at >= 0) before.splice(at, 1);
          else announced.push(t);
        }
      }
      lastWindow = top.window;
      lastTexts = texts;
    }
    const limit = s.afterMs ? revealWaitMs : waitMs;
    const started = Date.now();
    for (;;) {
      const seen = await readTree(cdp);
      const problem = wrong(s, seen, announced);
      if (!problem) {
        console.log(`  ${s.what}: heard as on the desktop${seen.focus ? `, the focus on ${describe(seen.focus)}` : ""}`);
        return seen;
      }
      if (Date.now() - started > limit) {
        // A box's wait that cannot wind back up crashes the program: name what it lacked.
        if (logs.some((l) => /RuntimeError/.test(l))) await checkWaits(page, pageDir, run.steps, false);
        throw new Error(`after ${runName} step ${step} (${previousWhat}), at ${s.what}: ${problem}`);
      }
      await new Promise((resolve) => setTimeout(resolve, 100));
    }
  }

  // A reader's press: the page's focus onto the node, then its click (what a reader's default
  // action does).
  async function press(target, where) {
    const seen = await readTree(cdp);
    const windows = seen.windows.filter((w) => (where ? w.role === where : true));
    const node = windows.flatMap((w) => w.nodes).find((n) => n.role === target.role &&
      spoken(n.name) === spoken(target.name) && (!target.group || spoken(n.group) === spoken(target.group)));
    if (!node) throw new Error(`after ${runName} step ${step} (${previousWhat}) the reader finds no ${describe(target, false)}`);
    const { object } = await cdp.send("DOM.resolveNode", { backendNodeId: node.backend });
    await cdp.send("Runtime.callFunctionOn", {
      objectId: object.objectId,
      functionDeclaration: "function () { this.focus(); this.click(); }",
    });
  }

  for (const s of run.steps) {
    ++step;
    if (s.expect === "window" || s.expect === "box") {
      await look(s);
      previousWhat = s.what;
    } else if (s.expect === "end") {
      await page.waitForFunction(() => getComputedStyle(document.getElementById("ended")).display !== "none",
        { timeout: waitMs }).catch(() => {
        throw new Error(`after ${runName} step ${step} (${previousWhat}) the page does not say that the program has ended`);
      });
      // Only the page's own end dialog is left, once the program's mirror has followed its
      // windows out (it catches up at the next frames, as after every change).
      const started = Date.now();
      let seen, left;
      for (;;) {
        seen = await readTree(cdp);
        left = seen.windows.filter((w) => w.name !== "Le programme est terminé.");
        if (!left.length) break;
        if (Date.now() - started > waitMs)
          throw new Error(`after the end the reader still hears ${left.map((w) => `${w.role} "${w.name}"`).join(", ")}`);
        await new Promise((resolve) => setTimeout(resolve, 100));
      }
      if (seen.focus?.role !== "button" || spoken(seen.focus.name) !== "Recommencer")
        throw new Error(`after the end the focus is on ${describe(seen.focus)}, not on "Recommencer"`);
      console.log("  the end page, the focus on \"Recommencer\"");
    } else if (s.do === "click") {
      if (keysOnly) throw new Error("the keyboard's run clicks");
      await press(s.target);
      previousWhat = `the reader pressing ${describe(s.target, false)}`;
    } else if (s.do === "key") {
      await page.keyboard.press(s.key);
      previousWhat = `pressing ${s.key}`;
    } else if (s.do === "answer") {
      if (keysOnly) {
        if (!s.default) await page.keyboard.press("Tab");
        await page.keyboard.press("Enter");
      } else {
        await press(s.target, "alertdialog");
      }
      previousWhat = `answering ${s.button}`;
    } else if (s.do === "close") {
      throw new Error("a reader has no title bar to close a window from");
    }
  }
  await checkWaits(page, pageDir, run.steps);
}

// --- The boxes' waits -------------------------------------------------------------------------
// A box a reader's press opens waits on a stack of its own (the press reaches Qt through its
// event queue): every function on it must be one the link built to unwind, as in the runs with
// the mouse (run.mjs), which this checks the same way.
async function recordWaits(page) {
  await page.evaluateOnNewDocument(() => {
    Error.stackTraceLimit = Infinity;
    const waits = [];
    const wakeUps = new WeakMap();
    Object.defineProperty(window, "tendreliaWaits", { value: waits });
    Object.defineProperty(Object.prototype, "qtAsyncifyWakeUp", {
      configurable: true,
      get() { return wakeUps.get(this); },
      set(value) {
        if (value !== undefined) waits.push(new Error().stack);
        wakeUps.set(this, value);
      },
    });
  });
}

// --- Everything above is defined: the run ---------------------------------------------------
const logs = [];
await finish(label, drive, { chromium, server, logs: () => logs });
