// The web page as a host serves it (installed into a folder, served by scripts/serve-web.py with
// its compressed copies and its Content-Security-Policy), loaded in headless Chromium.
//
// Usage: node load.mjs --page <build-web> --case <case> [--shots <folder>]
//   fast4g   under emulated Fast 4G: the loading bar shows the share received, then the
//            welcome window, with no breach of the policy and no error in the page
//   crash    an error that escapes the running program (thrown from a task, as a trap in one
//            of the program's event handlers is): the page says that it stopped
//   cut, missing, corrupt, stalled, webgl
//            a .wasm cut short, no .wasm, a .wasm of the right size but garbled, a .wasm that
//            stops coming halfway (a server of the check's own that holds the connection
//            open), a browser without WebGL: the page's failure in French, with "Recommencer",
//            which holds the keyboard and starts again
//   serve    what the server sends for each file: the brotli copy, the gzip copy or the file
//            itself as the browser accepts, with the policy; nothing outside the page
import fs from "node:fs";
import http from "node:http";
import path from "node:path";
import zlib from "node:zlib";
import * as expected from "../support/web_page.mjs";
import { launchChromium } from "./chromium.mjs";
import { installPage, serveInstalled, types } from "./serve.mjs";
import { placed, showsWelcome } from "./welcome.mjs";
import { args, option, PNG, puppeteer } from "./packages.mjs";

const buildDir = path.resolve(option("--page"));
const which = option("--case");
const shots = option("--shots");
const waitMs = 60000;

const installed = installPage(buildDir);
const { site } = installed;
const wasm = path.join(site, "tendrelia.wasm");
const wasmBytes = fs.readFileSync(wasm);

// The fixtures: the program's file broken in one way, with no compressed copy to stand in for it.
const dropCopies = () => ["br", "gz"].forEach((e) => fs.rmSync(`${wasm}.${e}`));
if (which === "cut") {
  dropCopies();
  fs.writeFileSync(wasm, wasmBytes.subarray(0, Math.floor(wasmBytes.length / 2)));
} else if (which === "missing") {
  dropCopies();
  fs.rmSync(wasm);
} else if (which === "corrupt") {
  dropCopies();
  // The functions' code garbled, which no browser compiles: garbled data alone may go unseen.
  const garbled = Buffer.from(wasmBytes);
  const code = codeSection(garbled);
  for (let i = code.start; i < code.end; i += 97) garbled[i] ^= 0x5a;
  fs.writeFileSync(wasm, garbled);
}

const server = await (which === "stalled" ? stallingServer() : serveInstalled(site));
const { origin } = server;

// Where a WebAssembly module's code section lies: after the 8 bytes of its header, each section
// is its id, its size (unsigned LEB128) and its contents; the code section's id is 10.
function codeSection(bytes) {
  let at = 8;
  while (at < bytes.length) {
    const id = bytes[at++];
    let size = 0;
    for (let shift = 0; ; shift += 7) {
      const byte = bytes[at++];
      size += (byte & 0x7f) * 2 ** shift;
      if (byte < 0x80) break;
    }
    if (id === 10) return { start: at, end: at + size };
    at += size;
  }
  throw new Error("the program has no code section");
}

// A server that sends the page, then half the .wasm, and then nothing, the connection open.
function stallingServer() {
  const held = [];
  const httpServer = http.createServer((request, response) => {
    const name = new URL(request.url, "http://x").pathname.slice(1) || "index.html";
    const file = path.join(site, name);
    if (name.includes("/") || !fs.existsSync(file)) return response.writeHead(404).end();
    response.writeHead(200, { "Content-Type": types[path.extname(name)] ?? "application/octet-stream",
      "Content-Length": fs.statSync(file).size });
    if (name !== "tendrelia.wasm") return response.end(fs.readFileSync(file));
    response.write(wasmBytes.subarray(0, wasmBytes.length / 2));
    held.push(response);
  });
  return new Promise((resolve) => httpServer.listen(0, "127.0.0.1", () => resolve({
    origin: `http://127.0.0.1:${httpServer.address().port}`,
    close: () => { held.forEach((r) => r.destroy()); httpServer.close(); },
  })));
}

let chromium;
let failure;
const logs = [];
try {
  if (which === "serve") {
    await checkServer();
  } else {
    chromium = await launchChromium(puppeteer, which === "webgl" ? ["--disable-webgl"] : []);
    await (which === "fast4g" ? loadFast4g() : which === "crash" ? crash() : loadFailing(which));
  }
} catch (error) {
  failure = error;
} finally {
  await chromium?.close();
  server.close();
  installed.remove();
}
if (failure) {
  console.error(`FAIL ${which}: ${failure.message}`);
  if (logs.length) console.error(`the page's console:\n  ${logs.join("\n  ")}`);
  process.exit(1);
}
console.log(`PASS ${which}`);

function save(png, name) {
  if (!shots) return;
  fs.mkdirSync(shots, { recursive: true });
  fs.writeFileSync(path.join(shots, `load-${name}.png`), png);
}

// A page that notes what it showed in its status line, and every breach of its policy.
async function openPage() {
  const page = await chromium.browser.newPage();
  page.on("console", (message) => logs.push(message.text()));
  page.on("pageerror", (error) => logs.push(`uncaught: ${error}`));
  await page.evaluateOnNewDocument(() => {
    const seen = { statuses: [], breaches: [] };
    Object.defineProperty(window, "tendreliaSeen", { value: seen });
    document.addEventListener("securitypolicyviolation", (e) => seen.breaches.push(`${e.violatedDirective} ${e.blockedURI}`));
    new MutationObserver(() => {
      const text = document.getElementById("status-text")?.textContent;
      const bar = document.getElementById("progress");
      if (text && text !== seen.statuses.at(-1)?.text)
        seen.statuses.push({ text, value: bar.value, shown: !bar.hidden });
    }).observe(document, { subtree: true, childList: true, characterData: true });
  });
  await page.setViewport({ width: 1024, height: 768, deviceScaleFactor: 1 });
  return page;
}

async function noErrors(page) {
  const { breaches } = await page.evaluate(() => window.tendreliaSeen);
  if (breaches.length) throw new Error(`the page breaches its policy: ${breaches.join("; ")}`);
  const uncaught = logs.filter((l) => l.startsWith("uncaught:"));
  if (uncaught.length) throw new Error(`errors escape the page: ${uncaught.join("; ")}`);
}

async function loadFast4g() {
  const page = await openPage();
  const cdp = await page.createCDPSession();
  await cdp.send("Network.enable");
  await cdp.send("Network.emulateNetworkConditions", { offline: false, ...expected.networks["Fast 4G"] });
  const started = page.goto(`${origin}/`, { waitUntil: "load", timeout: waitMs });
  // The loading bar on its way, then the program started (the status gone), each a condition
  // the page polls; then its first frames, until the welcome window's title label shows.
  const share = () => Number(/(\d+)/.exec(document.getElementById("status-text")?.textContent ?? "")?.[1] ?? 0);
  await page.waitForFunction(`(${share})() >= 30`, { timeout: waitMs, polling: "mutation" });
  save(await page.screenshot({ type: "png" }), "fast4g-loading");
  await started;
  await page.waitForFunction(() => getComputedStyle(document.getElementById("status")).display === "none",
    { timeout: waitMs });
  const deadline = Date.now() + waitMs;
  let welcome = false;
  while (!welcome && Date.now() < deadline) {
    // Where the program places its windows now: it centres them again as the page settles.
    const at = await placed(page);
    const shot = await page.screenshot({ type: "png" });
    welcome = showsWelcome(PNG.sync.read(shot), at);
    if (welcome) save(shot, "fast4g-welcome");
    else await new Promise((resolve) => setTimeout(resolve, 100));
  }
  if (!welcome) throw new Error("under Fast 4G the program starts but the welcome window never shows");
  const { statuses } = await page.evaluate(() => window.tendreliaSeen);
  const shares = statuses.map((s) => {
    const m = expected.loading.exec(s.text);
    if (!m) throw new Error(`while loading the page reads "${s.text}"`);
    if (!s.shown) throw new Error(`the loading bar is hidden while the page reads "${s.text}"`);
    if (Math.abs(Number(m[1]) - Math.floor(s.value * 100)) > 1)
      throw new Error(`the page reads "${s.text}" with its bar at ${s.value}`);
    return Number(m[1]);
  });
  if (!shares.some((n) => n > 0 && n < 100))
    throw new Error(`the loading bar never shows a share on its way: ${shares.join(", ")}`);
  if (shares.some((n, i) => i > 0 && n < shares[i - 1])) throw new Error(`the share received goes back: ${shares.join(", ")}`);
  await noErrors(page);
  console.log(`  the loading bar read ${shares.length} shares (${shares.slice(0, 3).join(", ")} … ${shares.at(-1)} %); then the welcome window`);
}

async function crash() {
  const page = await openPage();
  await page.goto(`${origin}/`, { waitUntil: "load", timeout: waitMs });
  await page.waitForFunction(() => getComputedStyle(document.getElementById("status")).display === "none",
    { timeout: waitMs });
  await page.evaluate(() => setTimeout(() => { throw new Error("a check's error, escaping the program"); }));
  await saysFailure(page, "crash");
}

async function loadFailing(what) {
  const page = await openPage();
  await page.goto(`${origin}/`, { waitUntil: "load", timeout: waitMs });
  await saysFailure(page, what);
}

async function saysFailure(page, what) {
  try {
    await page.waitForFunction(() => getComputedStyle(document.getElementById("ended")).display !== "none",
      { timeout: waitMs });
  } catch {
    save(await page.screenshot({ type: "png" }), `${what}-wrong`);
    throw new Error(`the page never says that the program cannot start (${what})`);
  }
  save(await page.screenshot({ type: "png" }), what);
  const said = await page.evaluate(() => ({
    text: document.getElementById("ended-text").textContent,
    button: document.getElementById("again").textContent,
    focused: document.activeElement?.id,
    canvas: getComputedStyle(document.getElementById("screen")).visibility,
  }));
  if (said.text !== expected.failures[what]) throw new Error(`the page says "${said.text}" where it should say "${expected.failures[what]}"`);
  if (said.button !== expected.again) throw new Error(`its button reads "${said.button}"`);
  if (said.focused !== "again") throw new Error(`the keyboard is on "${said.focused}", not on "${expected.again}"`);
  if (said.canvas !== "hidden") throw new Error("the program's canvas stays visible under the failure");
  await noErrors(page);
  // Enter on the focused button starts the page again.
  await Promise.all([page.waitForNavigation({ waitUntil: "load", timeout: waitMs }), page.keyboard.press("Enter")]);
  console.log(`  "${said.text}" [${said.button}], which holds the keyboard and reloads the page`);
}

async function checkServer() {
  const files = fs.readdirSync(site).filter((f) => !/\.(br|gz)$/.test(f));
  const ask = async (name, encoding) => {
    const response = await fetch(`${origin}/${name}`, { headers: encoding === undefined ? {} : { "Accept-Encoding": encoding } });
    return { response, body: Buffer.from(await response.arrayBuffer()) };
  };
  for (const file of files) {
    const plain = fs.readFileSync(path.join(site, file));
    for (const [accept, coding, decode] of [
      ["gzip, deflate, br", "br", zlib.brotliDecompressSync],
      ["br;q=0, gzip", "gzip", zlib.gunzipSync],
      ["identity", null, (b) => b],
    ]) {
      // fetch() would undo the coding: the raw bytes are asked for through node's own http.
      const { headers, body } = await rawGet(`/${file}`, accept);
      const sent = headers["content-encoding"] ?? null;
      if (sent !== coding) throw new Error(`${file} asked with "${accept}" comes with the coding ${sent}, not ${coding}`);
      const copy = coding ? fs.readFileSync(path.join(site, `${file}.${coding === "br" ? "br" : "gz"}`)) : plain;
      if (!body.equals(copy)) throw new Error(`${file} (${coding ?? "plain"}) is not the installed copy`);
      if (!decode(body).equals(plain)) throw new Error(`${file} (${coding ?? "plain"}) does not decode to the file`);
      if (headers["content-security-policy"] !== expected.policy)
        throw new Error(`${file} comes with the policy "${headers["content-security-policy"]}"`);
      if (headers.vary !== "Accept-Encoding") throw new Error(`${file} does not say that it varies with Accept-Encoding`);
    }
  }
  const type = (await ask("tendrelia.wasm")).response.headers.get("content-type");
  if (type !== "application/wasm") throw new Error(`tendrelia.wasm comes as ${type}`);
  // Nothing but the page's own files: not the build's, not a listing, not another folder.
  for (const name of ["CMakeCache.txt", "tendrelia.js.symbols", "suspending-functions.txt", "..%2Fsite%2Findex.html",
    "%2E%2E/site/index.html"]) {
    const { status } = await rawGet(`/${name}`, "");
    if (status !== 404) throw new Error(`/${name} comes back with ${status}`);
  }
  console.log(`  ${files.length} files, each sent as brotli, gzip or as it is, as asked, with the policy`);
}

async function rawGet(urlPath, accept) {
  return new Promise((resolve, reject) => {
    http.get(`${origin}${urlPath}`, { headers: { "Accept-Encoding": accept } }, (response) => {
      const chunks = [];
      response.on("data", (c) => chunks.push(c));
      response.on("end", () => resolve({ status: response.statusCode, headers: response.headers, body: Buffer.concat(chunks) }));
    }).on("error", reject);
  });
}
