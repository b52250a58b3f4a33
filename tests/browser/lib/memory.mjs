// The page's memory as the browser sees it, without help from the page: the JS heap after a
// forced garbage collection, the DOM's nodes and listeners, and the size of every WebAssembly
// memory of the page. The memories are caught as the page's modules are made, by a hook the
// test installs before any script of the page runs (WatchWasmMemories, through openPage's
// beforeLoad): asking the debugger for every object of Memory's prototype (queryObjects) hangs
// this chromium for minutes.
export const WatchWasmMemories = () => {
  const memories = [];
  const keep = (...objects) => {
    for (const object of objects)
      for (const value of Object.values(object ?? {}))
        if (value instanceof WebAssembly.Memory && !memories.includes(value)) memories.push(value);
  };
  const keepImports = imports => { for (const module of Object.values(imports ?? {})) keep(module); };
  const instantiate = WebAssembly.instantiate;
  WebAssembly.instantiate = async function (source, imports) {
    keepImports(imports);
    const result = await instantiate.call(this, source, imports);
    keep((result.instance ?? result).exports);
    return result;
  };
  if (WebAssembly.instantiateStreaming) {
    const instantiateStreaming = WebAssembly.instantiateStreaming;
    WebAssembly.instantiateStreaming = async function (source, imports) {
      keepImports(imports);
      const result = await instantiateStreaming.call(this, source, imports);
      keep(result.instance.exports);
      return result;
    };
  }
  const Instance = WebAssembly.Instance;
  WebAssembly.Instance = function (module, imports) {
    keepImports(imports);
    const instance = new Instance(module, imports);
    keep(instance.exports);
    return instance;
  };
  WebAssembly.Instance.prototype = Instance.prototype;
  Object.defineProperty(window, '__wasmMemoriesOfTheTest', { value: memories });
};

export async function memorySample(page) {
  const cdp = await page.createCDPSession();
  await cdp.send('HeapProfiler.collectGarbage');
  await cdp.detach();
  const metrics = await page.metrics();
  const wasmBytes = await page.evaluate(() => {
    const memories = window.__wasmMemoriesOfTheTest;
    if (!memories || memories.length === 0) throw new Error('no WebAssembly memory caught: open the page with WatchWasmMemories');
    return memories.reduce((sum, m) => sum + m.buffer.byteLength, 0);
  });
  return { heap: metrics.JSHeapUsedSize, nodes: metrics.Nodes, listeners: metrics.JSEventListeners, wasm: wasmBytes };
}

export const mebibytes = bytes => (bytes / 1048576).toFixed(1);
