"use strict";
// Loads the program: tendrelia.js by a script element of its own, tendrelia.wasm by a fetch
// that counts what has come and compiles it as it comes. Nothing is evaluated from text, so
// that the page runs under a Content-Security-Policy that allows scripts from its own files
// and the compilation of WebAssembly, and nothing else.
//
// loadProgram(options) starts it; options:
//   canvas       the canvas Qt draws on and takes the keys from
//   environment  variables given to the program (Qt reads its settings there)
//   wasmSize     the size of tendrelia.wasm, as the build wrote it (a server that compresses
//                says the compressed size, if any)
//   progress(share)  called as the .wasm comes, with the share received, from 0 to 1
//   started()    called once the program runs
//   failed(what) called once, at the first failure: "webgl", "missing", "cut", "corrupt",
//                "stalled" or "crash"

// A download that brings nothing for this long has stalled.
const stallMs = 30000;

class LoadFailure extends Error {
  constructor(what, detail) {
    super(`${what}: ${detail}`);
    this.what = what;
  }
}

function loadProgram(options) {
  let over = false;
  const fail = (what, error) => {
    if (over) return;
    over = true;
    if (error) console.warn(`tendrelia: ${error.message ?? error}`);
    options.failed(what);
  };
  // An error that escapes the program (an abort, a failed call from an event) ends it: the
  // page says so rather than leaving it half alive.
  addEventListener("error", (event) => {
    event.preventDefault();
    fail("crash", event.error ?? event.message);
  });
  addEventListener("unhandledrejection", (event) => {
    event.preventDefault();
    fail("crash", event.reason);
  });

  // Qt draws through WebGL 2 (there is no other way on the web).
  if (typeof WebAssembly !== "object" || !document.createElement("canvas").getContext("webgl2")) {
    fail("webgl");
    return;
  }

  const wasm = fetchWasm("tendrelia.wasm", options.wasmSize, options.progress);
  const script = new Promise((resolve, reject) => {
    const element = document.createElement("script");
    element.src = "tendrelia.js";
    element.addEventListener("load", resolve);
    element.addEventListener("error", () => reject(new LoadFailure("missing", "tendrelia.js did not come")));
    document.head.appendChild(element);
  });
  Promise.all([wasm, script]).then(([module]) => {
    if (typeof createQtAppInstance !== "function") throw new LoadFailure("corrupt", "tendrelia.js defines no program");
    return createQtAppInstance({
      instantiateWasm: (imports, done) => {
        WebAssembly.instantiate(module, imports).then((instance) => done(instance, module),
          (error) => fail("corrupt", error));
        return {};
      },
      locateFile: (name) => name,
      preRun: [(program) => {
        Object.assign(program.ENV, options.environment);
        program.qtContainerElements = [options.canvas];
        program.qtFontDpi = 96;
      }],
      // Emscripten says "Running..." just before main().
      setStatus: (text) => { if (text.startsWith("Running") && !over) options.started(); },
      print: () => {},
      printErr: (text) => console.warn(text),
      onAbort: (text) => fail("crash", text),
      // main() returns at once and the program goes on; only an exit with an error ends it.
      quit: (code, exception) => { if (code !== 0 || exception?.name !== "ExitStatus") fail("crash", exception); },
    });
  }).catch((error) => fail(error instanceof LoadFailure ? error.what : "crash", error));
}

// Fetches the .wasm and compiles it while it comes; a missing file, a file cut short, a
// download that stalls and a file that does not compile each fail in their own way.
async function fetchWasm(url, size, progress) {
  const abort = new AbortController();
  let response;
  try {
    response = await fetch(url, { signal: abort.signal });
  } catch (error) {
    throw new LoadFailure("cut", `${url}: ${error.message}`);
  }
  if (!response.ok) throw new LoadFailure("missing", `${url}: ${response.status} ${response.statusText}`);
  const reader = response.body.getReader();
  let received = 0;
  let failure = null;
  let stall = null;
  progress(0);
  const counted = new ReadableStream({
    async pull(controller) {
      clearTimeout(stall);
      stall = setTimeout(() => {
        failure = new LoadFailure("stalled", `${url}: nothing came for ${stallMs / 1000} s`);
        abort.abort();
      }, stallMs);
      let chunk;
      try {
        chunk = await reader.read();
      } catch (error) {
        clearTimeout(stall);
        failure ??= new LoadFailure("cut", `${url}: ${error.message} after ${received} bytes`);
        controller.error(failure);
        return;
      }
      clearTimeout(stall);
      if (chunk.done) {
        if (received < size) {
          failure = new LoadFailure("cut", `${url}: ${received} bytes of ${size}`);
          controller.error(failure);
        } else {
          controller.close();
        }
        return;
      }
      received += chunk.value.length;
      progress(Math.min(1, received / size));
      controller.enqueue(chunk.value);
    },
  });
  try {
    return await WebAssembly.compileStreaming(new Response(counted, { headers: { "Content-Type": "application/wasm" } }));
  } catch (error) {
    throw failure ?? new LoadFailure("corrupt", `${url}: ${error.message}`);
  }
}
