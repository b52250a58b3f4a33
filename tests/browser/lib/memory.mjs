// The page's memory as the browser sees it, without help from the page: the JS heap after a
// forced garbage collection, the DOM's nodes and listeners, and the size of every WebAssembly
// memory alive in the page (found on the heap by its prototype).
export async function memorySample(page) {
  const cdp = await page.createCDPSession();
  await cdp.send('HeapProfiler.collectGarbage');
  await cdp.detach();
  const metrics = await page.metrics();
  const prototype = await page.evaluateHandle(() => WebAssembly.Memory.prototype);
  const memories = await page.queryObjects(prototype);
  const wasmBytes = await page.evaluate(all => all.reduce((sum, m) => sum + m.buffer.byteLength, 0), memories);
  await Promise.all([prototype.dispose(), memories.dispose()]);
  return { heap: metrics.JSHeapUsedSize, nodes: metrics.Nodes, listeners: metrics.JSEventListeners, wasm: wasmBytes };
}

export const mebibytes = bytes => (bytes / 1048576).toFixed(1);
