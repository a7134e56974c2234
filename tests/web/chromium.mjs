// Headless Chromium as every web run starts it, and the end every run shares: the browser and
// the page's server stopped, then PASS or FAIL with what the page's console said.
import fs from "node:fs";
import os from "node:os";
import path from "node:path";

// A browser with a profile of its own, which closing it removes. Without the background
// networking flags it looks for hosts this machine cannot reach; as root it needs no sandbox.
export async function launchChromium(puppeteer, extraArgs = []) {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), "tendrelia-chromium-"));
  const browser = await puppeteer.launch({
    executablePath: "/usr/bin/chromium",
    headless: true,
    userDataDir: profile,
    args: [
      "--headless", "--no-first-run", "--disable-background-networking", "--disable-component-update",
      "--disable-sync", "--enable-unsafe-swiftshader", ...extraArgs,
      ...(process.getuid?.() === 0 ? ["--no-sandbox"] : []),
    ],
  });
  return {
    browser,
    close: async () => {
      await browser.close();
      fs.rmSync(profile, { recursive: true, force: true });
    },
  };
}

// Runs check(); whatever it ends with, stops the browser and the server, then says PASS, or
// FAIL with its reason and the page's console (logs(): the lines to show) and exits with 1.
export async function finish(label, check, { chromium, server, logs }) {
  let failure;
  try {
    await check();
  } catch (error) {
    failure = error;
  } finally {
    await chromium.close();
    server.close();
  }
  if (failure) {
    console.error(`FAIL ${label}: ${failure.message}`);
    const lines = logs();
    if (lines.length) console.error(`the page's console:\n  ${lines.join("\n  ")}`);
    process.exit(1);
  }
  console.log(`PASS ${label}`);
}
