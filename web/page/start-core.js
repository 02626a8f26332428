// Starts the compiled core as soon as the page's scripts begin: its runtime script and its wasm,
// embedded gzip-compressed as base64 (#CoreScript, #CoreWasm), are inflated by the browser, and
// the wasm compiled as it streams in, off the main thread, while the page's scripts set the page
// up. CoreStarted resolves to the core's module, as createKronolis() does.

// The text of an element put in as gzip-compressed base64, inflated by the browser: a Response
// of the given type. The browser decodes the base64 itself, reading it as a data: URL.
function inflated(id, type) {
  'use strict';
  const text = document.getElementById(id).textContent.trim();
  return fetch('data:application/octet-stream;base64,' + text).then(
    (read) => new Response(read.body.pipeThrough(new DecompressionStream('gzip')), { headers: { 'Content-Type': type } }),
  );
}

const CoreStarted = new Promise((resolve, reject) => {
  'use strict';
  const wasm = inflated('CoreWasm', 'application/wasm');
  inflated('CoreScript', 'text/javascript')
    .then((read) => read.text())
    .then((runtime) => {
      // Run as a function's body, the runtime's createKronolis stays its own.
      const createKronolis = new Function(`${runtime}\nreturn createKronolis;`)();
      return createKronolis({
        instantiateWasm(imports, receive) {
          WebAssembly.instantiateStreaming(wasm, imports).then((made) => receive(made.instance), reject);
          return {}; // the exports come later, through receive()
        },
      });
    })
    .then(resolve, reject);
});

// Chromium opens the page's stored settings on their first use, blocking for tens of
// milliseconds: that first use is here, while the core compiles, rather than after it.
try {
  void localStorage.length; // any read opens them
} catch {
  // storage refused: the page remembers nothing
}
