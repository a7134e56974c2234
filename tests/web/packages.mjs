// What every web check and the web bench start from: the test tooling npm installed for them
// (TENDRELIA_WEB_PACKAGES: where), and their command line's options.
import { createRequire } from "node:module";
import path from "node:path";

const require = createRequire(path.join(process.env.TENDRELIA_WEB_PACKAGES ?? ".", "package.json"));
export const puppeteer = require("puppeteer-core");
export const { PNG } = require("pngjs");

export const args = process.argv.slice(2);
// The word after an option's name, or undefined when the option is not given.
export const option = (name) => {
  const at = args.indexOf(name);
  return at < 0 ? undefined : args[at + 1];
};
