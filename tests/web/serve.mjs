// The page's folder served on the loopback, as the web runs load it: one server for every run,
// so that a file type the page gains is known to all of them at once. And the page as it
// installs, served by the real server (scripts/serve-web.py), for the checks and the bench that
// load it as a host serves it.
import { execFileSync, spawn } from "node:child_process";
import fs from "node:fs";
import http from "node:http";
import os from "node:os";
import path from "node:path";
import { fileURLToPath } from "node:url";

// The types the page's files are sent with (scripts/serve-web.py has its own, with charsets).
export const types = {
  ".html": "text/html", ".js": "text/javascript", ".wasm": "application/wasm", ".svg": "image/svg+xml",
  ".txt": "text/plain", ".css": "text/css",
};

// Serves pageDir's files (nothing outside it) on 127.0.0.1: resolves to the page's origin and
// the way to stop serving it.
export async function servePage(pageDir) {
  const root = path.resolve(pageDir);
  const server = http.createServer((request, response) => {
    const name = decodeURIComponent(new URL(request.url, "http://x").pathname);
    const file = path.join(root, name === "/" ? "index.html" : name);
    if (!file.startsWith(root + path.sep) || !fs.existsSync(file) || !fs.statSync(file).isFile()) {
      response.writeHead(404).end();
      return;
    }
    response.writeHead(200, { "Content-Type": types[path.extname(file)] ?? "application/octet-stream" });
    fs.createReadStream(file).pipe(response);
  });
  await new Promise((resolve) => server.listen(0, "127.0.0.1", resolve));
  return { origin: `http://127.0.0.1:${server.address().port}`, close: () => server.close() };
}

// The page installed from a web build (cmake --install) into a folder of its own: the folder,
// and the way to remove it.
export function installPage(buildDir) {
  const work = fs.mkdtempSync(path.join(os.tmpdir(), "tendrelia-site-"));
  const site = path.join(work, "site");
  execFileSync("cmake", ["--install", buildDir, "--prefix", site], { stdio: "ignore" });
  return { site, remove: () => fs.rmSync(work, { recursive: true, force: true }) };
}

// An installed page served as scripts/web.sh --serve serves it (its compressed copies, its
// policy): resolves to its origin and the way to stop serving it.
export async function serveInstalled(site) {
  const script = path.join(path.dirname(fileURLToPath(import.meta.url)), "../../scripts/serve-web.py");
  const server = spawn("python3", [script, site, "0"], { stdio: ["ignore", "pipe", "inherit"] });
  const origin = await new Promise((resolve, reject) => {
    server.stdout.once("data", (line) => resolve(String(line).trim().replace(/\/$/, "")));
    server.once("exit", (code) => reject(new Error(`the server stopped (${code})`)));
  });
  return { origin, close: () => server.kill() };
}
