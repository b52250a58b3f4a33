// The page binds its controls and events to the core (PageSession, compiled to WebAssembly)
// and shows what the core reports: every rule of the program is the core's.
"use strict";
(() => {
  const $ = (id) => document.getElementById(id);
  const FieldIds = {
    x: "field-x", y: "field-y", p: "field-p", from: "field-from", to: "field-to",
    cx: "field-cx", cy: "field-cy", r: "field-r", k: "field-k", delta: "animation-delta",
  };
  const ViewIds = {
    pointPair: "point-pair", freePoint: "free-point", angles: "angles", gridImage: "grid-image", slowMotion: "slow-motion",
  };
  const StoredCurves = "orbilux.ownCurves";
  const StoredLanguage = "orbilux.language";
  // The formula fields the reference inserts into, as the desktop's: the last one used.
  const FormulaFieldIds = ["field-x", "field-y", "field-from", "field-to"];

  let core = null;
  let picture, context;
  let timer = null;
  let state = null;
  let listEntries = [];
  let lastFormulaField = "field-x";
  let resolveReady;
  const ready = new Promise((resolve) => { resolveReady = resolve; });

  // Texts: the German in the page is the key of the core's translation table.
  const tr = (key) => {
    const bar = key.indexOf("|");
    const text = core ? core.text(key.slice(0, bar), key.slice(bar + 1)) : key.slice(bar + 1);
    return text.replace(/&(?!&)/g, "").replace(/&&/g, "&");
  };
  const trWith = (context, german, ...args) =>
    args.reduce((text, arg, i) => text.replace("%" + (i + 1), arg), tr(context + "|" + german));

  function translatePage() {
    for (const el of document.querySelectorAll("[data-tr]")) el.textContent = tr(el.dataset.tr);
    for (const el of document.querySelectorAll("[data-tr-label]")) el.setAttribute("aria-label", tr(el.dataset.trLabel));
    for (const el of document.querySelectorAll("[data-tr-title]")) el.title = tr(el.dataset.trTitle);
    for (const el of document.querySelectorAll("[data-tr-placeholder]")) el.placeholder = tr(el.dataset.trPlaceholder);
  }

  function paint() {
    const width = core.width(), height = core.height();
    if (picture.width !== width || picture.height !== height) {
      picture.width = width;
      picture.height = height;
    }
    const at = core.pixels();
    const bytes = new Uint8ClampedArray(core.HEAPU8.buffer, at, width * height * 4);
    context.putImageData(new ImageData(bytes, width, height), 0, 0);
  }

  function setField(name, text) {
    const field = $(FieldIds[name]);
    if (field.value !== text && document.activeElement !== field) field.value = text;
  }

  function press(id, on) { $(id).setAttribute("aria-pressed", on ? "true" : "false"); }

  // What the page shows besides the picture, from the core's report.
  function showState() {
    state = JSON.parse(core.state());
    for (const name of Object.keys(FieldIds)) setField(name, state.fields[name]);
    $("form-parametric").checked = !state.polar;
    $("form-polar").checked = state.polar;
    $("label-x").textContent = state.polar ? "F(W) =" : "X = f(K) =";
    $("label-y").hidden = $("field-y").hidden = state.polar;
    const choice = $("animation-choice");
    state.animationCaptions.forEach((caption, i) => {
      if (!choice.options[i]) choice.add(new Option(caption, String(i)));
      choice.options[i].text = caption;
    });
    choice.value = String(state.animation);
    const animate = $("animate");
    animate.textContent = state.animateCaption;
    animate.setAttribute("aria-label", state.animateName);
    press("animate", state.animating);
    press("grid", state.grid);
    press("fine-grid", state.fineGrid);
    press("presentation", state.presentation);
    press("smooth", state.smooth);
    showPlane();
    for (const [name, id] of Object.entries(ViewIds)) $(id).checked = state.views[name];
    const views = state.views;
    $("teaching-panel").hidden = !(views.pointPair || views.gridImage || views.slowMotion);
    $("point-controls").hidden = !state.pointOnCurve;
    $("transition-controls").hidden = !views.slowMotion;
    $("label-k").textContent = tr(state.polar ? "TeachingPanel|W =" : "TeachingPanel|K =");
    $("point-slider").setAttribute("aria-label", tr(state.polar ? "TeachingPanel|Schieberegler W" : "TeachingPanel|Schieberegler K"));
    $("field-k").setAttribute("aria-label", tr(state.polar ? "TeachingPanel|Punkt A: W" : "TeachingPanel|Punkt A: K"));
    $("point-slider").value = state.pointStep;
    $("transition-slider").value = state.transitionStep;
    $("undo").disabled = !state.canUndo;
    $("redo").disabled = !state.canRedo;
    for (const [name, id] of Object.entries(FieldIds)) {
      $(id).setAttribute("aria-invalid", state.rejected.includes(name) ? "true" : "false");
    }
    const feedback = $("feedback");
    if (feedback.textContent !== state.feedback) {
      const before = feedback.textContent;
      feedback.setAttribute("aria-live", core.feedbackAtOnce(before !== "", before) ? "assertive" : "polite");
      feedback.textContent = state.feedback;
    }
    if ($("picture-description").textContent !== state.description) $("picture-description").textContent = state.description;
    if (!state.animating) showList();
    followValueTable();
  }

  // ---- the plane: its picture, its image, a loaded picture and its place
  function showPlane() {
    const plane = state.plane;
    $("fine-image").checked = state.fineImage;
    $("plane-choice").value = plane.picture;
    press("plane-image", plane.image);
    $("plane-picture-row").hidden = plane.picture !== "file";
    const place = $("plane-place");
    if (document.activeElement !== place && place.value !== plane.place) place.value = plane.place;
  }

  function choosePlane(choice) {
    // "Bild aus Datei …" offers the picker while no picture is loaded; one loaded is shown again
    // (the button under the picture loads another).
    if (choice === "file" && !state.plane.loaded) {
      showState();
      $("plane-file").click();
      return;
    }
    act(() => core.setPlanePicture(choice));
  }

  // Bytes copied into a buffer of the module's memory that `allocate` makes for them. The view of
  // that memory is taken only after the allocation: a buffer may grow the memory, which leaves
  // every view taken before it detached.
  function copyIntoCore(bytes, allocate) {
    const at = allocate(bytes.length);
    core.HEAPU8.set(bytes, at);
  }

  // A picture file's bytes decoded by the browser (a phone's photo turned upright), its pixels
  // copied into the core's buffer at once: {width, height}, or {fault} for a picture too large
  // (asked before the pixels are copied out), or {} when the bytes are no picture at all.
  async function decodeIntoCore(blob) {
    let bitmap;
    try {
      bitmap = await createImageBitmap(blob);
    } catch (e) {
      return {};
    }
    try {
      const { width, height } = bitmap;
      const fault = core.planePictureSizeProblem(width, height);
      if (fault !== "") return { fault };
      const canvas = typeof OffscreenCanvas === "function"
        ? new OffscreenCanvas(width, height)
        : Object.assign(document.createElement("canvas"), { width, height });
      const drawing = canvas.getContext("2d", { willReadFrequently: true });
      drawing.drawImage(bitmap, 0, 0);
      const rgba = drawing.getImageData(0, 0, width, height).data;
      copyIntoCore(rgba, core.planePictureBuffer);
      return { width, height };
    } finally {
      bitmap.close();
    }
  }

  // A picture file for the plane; its own bytes go with it, so that a saved scene carries it.
  // Its size is asked before anything is read; a browser that fails to read or decode it (a file
  // gone meanwhile, no memory left for the pixels) gets a message too, and the plane stays.
  async function loadPlaneFile(file) {
    message("");
    let fault = core.planePictureFileProblem(file.size);
    if (fault !== "") {
      message(`${file.name}: ${fault}`);
      return;
    }
    try {
      const bytes = new Uint8Array(await file.arrayBuffer());
      const picture = await decodeIntoCore(file);
      if (picture.fault) {
        message(`${file.name}: ${picture.fault}`);
        return;
      }
      if (!picture.width) {
        message(core.unreadablePicture(file.name));
        return;
      }
      copyIntoCore(bytes, core.planePictureFileBuffer);
      act(() => { fault = core.loadPlanePicture(picture.width, picture.height); });
      message(fault);
    } catch (e) {
      message(core.pictureNotLoaded(file.name));
      showState();
    }
  }

  function placePlanePicture() {
    const place = $("plane-place");
    let placed = false;
    act(() => { placed = core.placePlanePicture(place.value); });
    message(placed ? "" : tr("TForm1|Erwartet drei Zahlen: Mitte x, Mitte y und eine Breite größer als 0, etwa „0 0 8“."));
    if (placed) place.value = state.plane.place;
  }

  // ---- the table of values: the core's rows, only those in sight in the page (a table may
  // hold a hundred thousand), rebuilt when the core says the table changed, at most once a frame
  const TableRowHeight = 20;  // #value-table-body tr in the style
  const TableOverscan = 10;
  const table = { revision: 0, wanted: -1, steps: 0, shownSteps: 0, frame: null };

  function tableOpen() { return !$("value-table-pane").hidden; }

  function followValueTable() {
    if (!tableOpen() || table.frame !== null) return;
    table.frame = requestAnimationFrame(() => {
      table.frame = null;
      showValueTable(false);
    });
  }

  function showValueTable(force) {
    if (!tableOpen()) return;
    const revision = core.followValueTable(table.steps);
    if (revision === table.revision && !force) return;
    table.revision = revision;
    showTableRows(true);
  }

  function cellsHtml(cells, tag) {
    const escape = (text) => text.replace(/&/g, "&amp;").replace(/</g, "&lt;");
    return cells.map((cell) => `<${tag}>${escape(cell)}</${tag}>`).join("");
  }

  function showTableRows(changed) {
    const scroll = $("value-table-scroll");
    const header = $("value-table-header");
    const below = Math.max(0, scroll.scrollTop - header.offsetHeight);
    const inSight = Math.ceil(scroll.clientHeight / TableRowHeight) + 2 * TableOverscan;
    const wanted = Math.max(0, Math.floor(below / TableRowHeight) - TableOverscan);
    if (!changed && wanted === table.wanted) return;
    table.wanted = wanted;
    const data = JSON.parse(core.valueTableRows(wanted, inSight));
    const first = data.first;
    const headerHtml = cellsHtml(data.header, "th");
    if (header.dataset.shown !== headerHtml) {
      header.dataset.shown = headerHtml;
      header.innerHTML = headerHtml.replace(/<th>/g, '<th scope="col">');
    }
    $("value-table-rows").setAttribute("aria-rowcount", String(data.rowCount + 1));
    const rows = data.rows.map((row, i) =>
      `<tr aria-rowindex="${first + i + 2}"${row.defined ? "" : ' class="missing"'}>${cellsHtml(row.cells, "td")}</tr>`);
    const body = $("value-table-body");
    body.innerHTML = `<tr class="spacer" aria-hidden="true"></tr>${rows.join("")}<tr class="spacer" aria-hidden="true"></tr>`;
    body.firstChild.style.height = `${first * TableRowHeight}px`;
    body.lastChild.style.height = `${(data.rowCount - first - data.rows.length) * TableRowHeight}px`;
    table.shownSteps = data.steps;
    const steps = $("value-table-steps");
    if (document.activeElement !== steps) steps.value = String(data.steps);
  }

  // N as typed, read by the core: a refused text is marked and said, and the table keeps its N.
  function setTableSteps() {
    const field = $("value-table-steps");
    const typed = JSON.parse(core.readTableSteps(field.value));
    const wasRefused = field.getAttribute("aria-invalid") === "true";
    field.setAttribute("aria-invalid", typed.steps === null ? "true" : "false");
    if (typed.steps === null) {
      message(typed.message);
      return;
    }
    if (wasRefused) message("");
    table.steps = typed.steps;
    showValueTable(false);
  }

  function toggleValueTable() {
    const pane = $("value-table-pane");
    pane.hidden = !pane.hidden;
    press("value-table", !pane.hidden);
    if (!pane.hidden) showValueTable(true);
  }

  // Copying or saving a long table takes seconds: until it is done the pane says it is working
  // and the pointer shows it. Its words and the pointer are painted before the work holds the page.
  async function whileTableBusy(work) {
    const pane = $("value-table-pane");
    $("value-table-status").textContent = tr("ValueTablePane|Wird berechnet …");
    pane.setAttribute("aria-busy", "true");
    document.documentElement.style.cursor = "progress";
    await new Promise((resolve) => requestAnimationFrame(() => setTimeout(resolve)));
    try {
      await work();
    } finally {
      $("value-table-status").textContent = "";
      pane.removeAttribute("aria-busy");
      document.documentElement.style.cursor = "";
    }
  }

  async function copyValueTable() {
    const text = core.valueTableText();
    try {
      await navigator.clipboard.writeText(text);
    } catch (e) {
      // Without the clipboard's API (an older browser): the selection's way.
      const area = Object.assign(document.createElement("textarea"), { value: text });
      document.body.append(area);
      area.select();
      document.execCommand("copy");
      area.remove();
    }
  }

  // Every action: the core changes the scene and redraws; the page shows the result.
  function act(action) {
    action();
    paint();
    showState();
  }

  function message(text) { $("message").textContent = text; }

  // ---- the curve list: entries, search, highlight and keys are the core's
  function showList() {
    const list = $("library-list");
    const data = JSON.parse(core.curveList());
    const key = JSON.stringify(data.entries);
    if (list.dataset.shown !== key) {
      list.dataset.shown = key;
      list.replaceChildren();
      listEntries = [];
      for (const entry of data.entries) {
        const element = document.createElement("div");
        element.textContent = entry.name;
        if (entry.kind === "curve") {
          element.setAttribute("role", "option");
          element.id = "curve-" + entry.index;
          element.title = entry.name;
          element.dataset.index = String(entry.index);
          listEntries.push({ index: entry.index, element });
        } else {
          element.className = entry.kind === "heading" ? "heading-entry" : "message-entry";
          element.setAttribute("role", "presentation");
        }
        list.append(element);
      }
    }
    showHighlight(data.highlighted);
  }

  function showHighlight(index) {
    const list = $("library-list");
    let shown = null;
    for (const entry of listEntries) {
      const on = entry.index === index;
      entry.element.classList.toggle("active", on);
      entry.element.setAttribute("aria-selected", on ? "true" : "false");
      if (on) shown = entry.element;
    }
    if (shown) {
      list.setAttribute("aria-activedescendant", shown.id);
      if (list.dataset.scrolledTo !== shown.id) {
        list.dataset.scrolledTo = shown.id;
        shown.scrollIntoView({ block: "nearest" });
      }
    } else {
      list.removeAttribute("aria-activedescendant");
      list.dataset.scrolledTo = "";
    }
  }

  function chooseEntry(index) {
    act(() => core.chooseEntry(index));
  }

  // A key in the search field or the list: the core says what it does.
  function listKey(event, inList) {
    if (event.ctrlKey || event.altKey || event.metaKey) return;
    let done = "";
    act(() => { done = core.listKey(inList, event.key); });
    if (done === "") return;
    event.preventDefault();
    if (done === "enterList") $("library-list").focus();
  }

  // ---- files
  function download(name, blob) {
    const link = document.createElement("a");
    link.href = URL.createObjectURL(blob);
    link.download = name;
    document.body.append(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(link.href), 1000);
  }

  // A scene whose plane carries a picture waits in the core until the browser has decoded it.
  async function openSceneText(text) {
    let fault = core.openScene(text);
    if (fault !== "") return fault;
    const encoded = core.pendingPlanePicture();
    if (encoded.length > 0) {
      const picture = await decodeIntoCore(new Blob([encoded.slice()]));
      fault = core.restorePlanePicture(picture.width || 0, picture.height || 0);
      if (fault !== "") return fault;
    }
    stopTimer();
    paint();
    showState();
    return fault;
  }

  // A file of the page's own (a scene, own curves): refused by its size before it is read, since
  // the module's memory never shrinks again; then its bytes as they are, given to `use`, which
  // returns the fault ("" when taken). The message names the file.
  async function openOwnFile(file, sizeProblem, use) {
    let fault = sizeProblem(file.size);
    if (fault === "") {
      try {
        fault = await use(new Uint8Array(await file.arrayBuffer()));
      } catch (e) {
        // The browser could not read the file (gone meanwhile, unreadable).
        fault = trWith("Orbilux", "sie lässt sich nicht öffnen (%1)", String(e.message || e));
      }
    }
    message(fault === "" ? "" : trWith("Orbilux", "Die Datei „%1“ kann nicht gelesen werden: %2.", file.name, fault));
    return fault === "";
  }

  // The core refuses what is no UTF-8, as the desktop does.
  function openSceneFile(file) {
    return openOwnFile(file, core.sceneFileProblem, openSceneText);
  }

  function keepOwnCurves() {
    try { localStorage.setItem(StoredCurves, core.ownCurvesJson()); } catch (e) { /* storage off: this session only */ }
  }

  // ---- animation
  function stopTimer() {
    if (timer !== null) clearInterval(timer);
    timer = null;
  }

  function followAnimation() {
    if (core.animating() && timer === null) {
      timer = setInterval(() => {
        core.tick();
        paint();
        showState();
      }, core.tickMilliseconds());
    } else if (!core.animating()) {
      stopTimer();
    }
  }

  function toggleAnimation() {
    act(() => core.toggleAnimation());
    followAnimation();
  }

  // ---- the picture's pointer, wheel, pinch and keys
  function canvasPoint(event) {
    const rect = picture.getBoundingClientRect();
    return {
      x: Math.floor((event.clientX - rect.left) * picture.width / rect.width),
      y: Math.floor((event.clientY - rect.top) * picture.height / rect.height),
    };
  }

  const pointers = new Map();
  let pinchDistance = 0;

  function pinchState() {
    const [a, b] = [...pointers.values()];
    return { distance: Math.hypot(a.x - b.x, a.y - b.y), x: (a.x + b.x) / 2, y: (a.y + b.y) / 2 };
  }

  function bindPicture() {
    picture.addEventListener("pointerdown", (event) => {
      // The picture keeps the pointer while it is dragged beyond its edge (a pointer that is
      // not the system's, such as a made-up event, cannot be captured).
      try { picture.setPointerCapture(event.pointerId); } catch (e) { /* not captured */ }
      const at = canvasPoint(event);
      pointers.set(event.pointerId, at);
      if (pointers.size === 1) {
        core.pointerDown(at.x, at.y);
      } else if (pointers.size === 2) {
        act(() => core.pointerUp());
        pinchDistance = pinchState().distance;
      }
      picture.focus();
      event.preventDefault();
    });
    picture.addEventListener("pointermove", (event) => {
      const at = canvasPoint(event);
      if (!pointers.has(event.pointerId)) {
        picture.style.cursor = core.grips(at.x, at.y) ? "pointer" : "";
        return;
      }
      pointers.set(event.pointerId, at);
      if (pointers.size === 1) {
        core.pointerMove(at.x, at.y);
        paint();
        showState();
      } else if (pointers.size === 2) {
        const now = pinchState();
        if (pinchDistance > 0 && now.distance > 0) act(() => core.pinch(now.distance / pinchDistance, Math.round(now.x), Math.round(now.y)));
        pinchDistance = now.distance;
      }
    });
    const release = (event) => {
      if (!pointers.delete(event.pointerId)) return;
      if (pointers.size === 0) act(() => core.pointerUp());
    };
    picture.addEventListener("pointerup", release);
    picture.addEventListener("pointercancel", release);
    let wheelRest = 0;
    picture.addEventListener("wheel", (event) => {
      event.preventDefault();
      // One notch is 100 pixels of scrolling, or 3 lines.
      wheelRest += event.deltaMode === 1 ? event.deltaY / 3 : event.deltaMode === 2 ? event.deltaY : event.deltaY / 100;
      const notches = Math.trunc(wheelRest);
      if (notches === 0) return;
      wheelRest -= notches;
      const at = canvasPoint(event);
      act(() => core.wheel(-notches, at.x, at.y, event.timeStamp));
    }, { passive: false });
    picture.addEventListener("keydown", (event) => {
      if (event.ctrlKey || event.altKey || event.metaKey) return;
      let handled = false;
      act(() => { handled = core.key(event.key, event.shiftKey); });
      if (handled) {
        event.preventDefault();
        followAnimation();
      }
    });
  }

  // ---- the picture's size: its own, or on a screen of one column narrower than that (a phone, a
  // tablet held upright; the style's width of one column) the width it shows at, so that its
  // lines and texts keep their pixels instead of being scaled down
  const OneColumn = matchMedia("(max-width: 900px)");
  let ownSize = null;
  function fitPicture() {
    if (state.presentation) return;
    let { width, height } = ownSize;
    const room = Math.floor(picture.parentElement.clientWidth);
    if (OneColumn.matches && room > 0 && room < width) {
      height = Math.round(height * room / width);
      width = room;
    }
    if (width !== core.width() || height !== core.height()) act(() => core.setSize(width, height));
  }

  // ---- presentation: the browser's full screen, the picture as large as the screen
  let windowSize = null;
  function setPresentation(on) {
    if (on && !document.fullscreenElement) {
      windowSize = { width: core.width(), height: core.height() };
      const figure = document.querySelector(".picture");
      (figure.requestFullscreen ? figure.requestFullscreen() : Promise.reject()).catch(() => {});
      act(() => {
        core.setSize(screen.width, screen.height);
        core.setPresentation(true);
      });
    } else if (!on) {
      if (document.fullscreenElement) document.exitFullscreen().catch(() => {});
      act(() => {
        if (windowSize) core.setSize(windowSize.width, windowSize.height);
        core.setPresentation(false);
      });
      windowSize = null;
    }
  }

  function bindControls() {
    for (const [name, id] of Object.entries(FieldIds)) {
      const field = $(id);
      field.addEventListener("input", () => {
        const typed = field.value;
        const shown = core.setField(name, typed);
        if (shown === typed) return;
        // Upper case may lengthen the text ("ß": "SS"); the cursor keeps its place from the end.
        const fromEnd = typed.length - field.selectionEnd;
        field.value = shown;
        const at = Math.max(0, shown.length - fromEnd);
        field.setSelectionRange(at, at);
      });
      if (FormulaFieldIds.includes(id)) field.addEventListener("focus", () => { lastFormulaField = id; });
      field.addEventListener("keydown", (event) => {
        if (event.key !== "Enter") return;
        event.preventDefault();
        act(() => core.draw());
      });
    }
    $("draw").addEventListener("click", () => act(() => core.draw()));
    for (const id of ["form-parametric", "form-polar"]) {
      $(id).addEventListener("change", () => act(() => core.setPolar($("form-polar").checked)));
    }
    $("animation-choice").addEventListener("change", (e) => act(() => core.setAnimationChoice(Number(e.target.value))));
    $("animate").addEventListener("click", toggleAnimation);
    $("grid").addEventListener("click", () => act(() => core.setGrid(!state.grid)));
    $("fine-grid").addEventListener("click", () => act(() => core.setFineGrid(!state.fineGrid)));
    $("zoom-in").addEventListener("click", () => act(() => core.zoomIn()));
    $("zoom-out").addEventListener("click", () => act(() => core.zoomOut()));
    $("zoom-reset").addEventListener("click", () => act(() => core.zoomReset()));
    $("undo").addEventListener("click", () => act(() => core.undo()));
    $("redo").addEventListener("click", () => act(() => core.redo()));
    $("smooth").addEventListener("click", () => act(() => core.setSmooth(!state.smooth)));
    $("presentation").addEventListener("click", () => setPresentation(!state.presentation));
    document.addEventListener("fullscreenchange", () => {
      if (!document.fullscreenElement && state.presentation) setPresentation(false);
    });
    for (const [name, id] of Object.entries(ViewIds)) {
      $(id).addEventListener("change", (e) => act(() => core.setView(name, e.target.checked)));
    }
    $("point-slider").addEventListener("input", (e) => act(() => core.setPointStep(Number(e.target.value))));
    $("transition-slider").addEventListener("input", (e) => act(() => core.setTransitionStep(Number(e.target.value))));
    $("fine-image").addEventListener("change", (e) => act(() => core.setFineImage(e.target.checked)));
    $("plane-choice").addEventListener("change", (e) => choosePlane(e.target.value));
    $("plane-image").addEventListener("click", () => act(() => core.setPlaneImage(!state.plane.image)));
    $("plane-file").addEventListener("change", async (e) => {
      const file = e.target.files[0];
      e.target.value = "";
      if (file) await loadPlaneFile(file);
    });
    $("plane-place").addEventListener("change", placePlanePicture);
    $("plane-place").addEventListener("keydown", (event) => {
      if (event.key !== "Enter") return;
      event.preventDefault();
      placePlanePicture();
    });
    $("value-table").addEventListener("click", toggleValueTable);
    $("value-table-steps").addEventListener("input", setTableSteps);
    // Done typing: the field shows the N the table has; the message says what was refused.
    $("value-table-steps").addEventListener("change", (e) => {
      e.target.value = String(table.shownSteps);
      e.target.setAttribute("aria-invalid", "false");
    });
    $("value-table-scroll").addEventListener("scroll", () => showTableRows(false), { passive: true });
    $("value-table-copy").addEventListener("click", () => whileTableBusy(copyValueTable));
    $("value-table-csv").addEventListener("click", () => whileTableBusy(() =>
      download(tr("ValueTablePane|wertetabelle.csv"), new Blob([core.valueTableCsv().slice()], { type: "text/csv" }))));
    $("language").addEventListener("change", (e) => {
      try { localStorage.setItem(StoredLanguage, e.target.value); } catch (err) { /* not kept */ }
      useLanguage(e.target.value);
    });
    $("save-png").addEventListener("click", () => picture.toBlob((blob) => download("orbilux.png", blob), "image/png"));
    $("save-scene").addEventListener("click", () =>
      download(tr("Orbilux|szene.orbilux"), new Blob([core.sceneJson()], { type: "application/json" })));
    $("open-scene").addEventListener("change", async (e) => {
      if (e.target.files[0]) await openSceneFile(e.target.files[0]);
      e.target.value = "";
    });
    document.addEventListener("dragover", (e) => e.preventDefault());
    document.addEventListener("drop", async (e) => {
      e.preventDefault();
      const file = e.dataTransfer && e.dataTransfer.files[0];
      if (!file) return;
      // A picture dropped on the page goes onto the plane; anything else is taken for a scene.
      if (file.type.startsWith("image/")) await loadPlaneFile(file);
      else await openSceneFile(file);
    });
    $("own-curve-save").addEventListener("click", () => {
      const name = prompt(tr("Orbilux|Name der Kurve:"), core.suggestedOwnCurveName());
      if (name === null) return;
      const fault = core.saveOwnCurve(name);
      message(fault === "" ? "" : trWith("Orbilux", "Dieser Name geht nicht: %1.", fault));
      if (fault === "") keepOwnCurves();
      showState();
    });
    $("own-curves-export").addEventListener("click", () =>
      download(tr("Orbilux|eigene-kurven.orbilux-kurven"), new Blob([core.ownCurvesJson()], { type: "application/json" })));
    $("own-curves-import").addEventListener("change", async (e) => {
      const file = e.target.files[0];
      e.target.value = "";
      if (!file) return;
      if (await openOwnFile(file, core.ownCurvesFileProblem, (bytes) => core.importOwnCurves(bytes))) keepOwnCurves();
      showState();
    });
    const search = $("library-search");
    search.addEventListener("input", () => {
      core.setListSearch(search.value);
      showList();
    });
    search.addEventListener("keydown", (event) => listKey(event, false));
    $("library-list").addEventListener("keydown", (event) => listKey(event, true));
    // One listener for all entries: the list is built anew with each search and language, and
    // a listener on every entry would be made anew each time.
    $("library-list").addEventListener("click", (event) => {
      const entry = event.target.closest("[data-index]");
      if (entry) chooseEntry(Number(entry.dataset.index));
    });
    $("library-list").addEventListener("focus", () => {
      core.enterList();
      showList();
    });
    bindReference();
  }

  // ---- the function reference: the core's entries and search; Return or a double-click on a
  // row puts it into the formula field used last, as the desktop's reference does; the table is
  // one stop of Tab, the arrow keys move between its rows. A modal dialog: it covers the page,
  // so nothing under it may take the focus; Tab goes round inside it, Esc closes it, and the
  // focus goes back to where it was (after an insertion: to the field that got it).
  let referenceRows = [];
  function showReference() {
    const body = $("reference-rows");
    const entries = JSON.parse(core.functionReference($("reference-search").value));
    body.replaceChildren();
    referenceRows = entries.map((entry, i) => {
      const row = document.createElement("tr");
      row.tabIndex = i === 0 ? 0 : -1;
      for (const text of [entry.name, entry.kind, entry.description, entry.example]) {
        const cell = document.createElement("td");
        cell.textContent = text;
        row.append(cell);
      }
      row.addEventListener("dblclick", () => insertReference(entry));
      row.addEventListener("click", () => focusReferenceRow(i));
      row.addEventListener("keydown", (event) => {
        const steps = { ArrowDown: 1, ArrowUp: -1, PageDown: 10, PageUp: -10 };
        if (event.key in steps) focusReferenceRow(Math.max(0, Math.min(referenceRows.length - 1, i + steps[event.key])));
        else if (event.key === "Home") focusReferenceRow(0);
        else if (event.key === "End") focusReferenceRow(referenceRows.length - 1);
        else if (event.key === "Enter") insertReference(entry);
        else return;
        event.preventDefault();
      });
      body.append(row);
      return row;
    });
  }

  function focusReferenceRow(index) {
    referenceRows.forEach((row, i) => {
      row.tabIndex = i === index ? 0 : -1;
      row.setAttribute("aria-selected", i === index ? "true" : "false");
    });
    if (referenceRows[index]) referenceRows[index].focus();
  }

  function insertReference(entry) {
    const id = $(lastFormulaField).hidden ? "field-x" : lastFormulaField;
    const field = $(id);
    const start = field.selectionStart ?? field.value.length;
    const end = field.selectionEnd ?? start;
    field.setRangeText(entry.inserted, start, end, "end");
    if (entry.cursorInside) field.setSelectionRange(field.selectionEnd - 1, field.selectionEnd - 1);
    field.dispatchEvent(new Event("input", { bubbles: true }));
    referenceOpener = field;
    $("reference-dialog").close();
  }

  let referenceOpener = null;
  function bindReference() {
    const dialog = $("reference-dialog");
    $("reference-search").addEventListener("input", showReference);
    const openReference = () => {
      if (dialog.open) return;
      referenceOpener = document.activeElement;
      showReference();
      dialog.showModal();
      $("reference-search").focus();
    };
    $("function-reference").addEventListener("click", openReference);
    // F1, as in the desktop's menu "Hilfe".
    document.addEventListener("keydown", (event) => {
      if (event.key !== "F1") return;
      event.preventDefault();
      openReference();
    });
    $("reference-close").addEventListener("click", () => dialog.close());
    // Esc closes a modal dialog by itself; Tab past either end goes round to the other.
    dialog.addEventListener("keydown", (event) => {
      if (event.key !== "Tab") return;
      const stops = [$("reference-search"), referenceRows.find((row) => row.tabIndex === 0), $("reference-close")]
        .filter(Boolean);
      const at = stops.indexOf(document.activeElement);
      const next = event.shiftKey ? (at <= 0 ? stops.length - 1 : -1) : (at === stops.length - 1 ? 0 : -1);
      if (next < 0) return;
      event.preventDefault();
      stops[next].focus();
    });
    dialog.addEventListener("close", () => {
      const back = referenceOpener && referenceOpener.isConnected ? referenceOpener : $("function-reference");
      referenceOpener = null;
      back.focus();
    });
  }

  function useLanguage(code) {
    core.setLanguage(code);
    document.documentElement.lang = code;
    $("language").value = code;
    translatePage();
    $("library-list").dataset.shown = "";
    if ($("reference-dialog").open) showReference();
    if (tableOpen()) showValueTable(true);
    paint();
    showState();
  }

  window.orbilux = {
    ready,
    sceneJson: () => core.sceneJson(),
    openSceneText: (text) => openSceneText(text),
    centrePixel: () => JSON.parse(core.state()).centre,
    pointAPixel: () => JSON.parse(core.state()).pointA,
    setPictureSize: (width, height) => act(() => core.setSize(width, height)),
    textBoxes: () => JSON.parse(core.textBoxes()),
    redrawTimes: (n) => {
      const times = [];
      for (let i = 0; i < n; ++i) {
        const start = performance.now();
        core.draw();
        paint();
        times.push(performance.now() - start);
      }
      showState();
      return times;
    },
    animationFrameTimes: (n) => {
      const times = [];
      for (let i = 0; i < n; ++i) {
        const start = performance.now();
        core.tick();
        paint();
        times.push(performance.now() - start);
      }
      showState();
      return times;
    },
  };

  createOrbilux().then((module) => {
    core = module;
    picture = $("picture");
    context = picture.getContext("2d");
    core.start();
    ownSize = { width: core.width(), height: core.height() };
    table.steps = core.defaultTableSteps();
    let stored = null;
    try { stored = localStorage.getItem(StoredCurves); } catch (e) { /* no storage */ }
    if (stored) core.loadOwnCurves(stored);
    let language = "de";
    try { language = localStorage.getItem(StoredLanguage) || "de"; } catch (e) { /* no storage */ }
    bindControls();
    bindPicture();
    useLanguage(language === "en" ? "en" : "de");
    fitPicture();
    addEventListener("resize", fitPicture);
    resolveReady();
  });
})();
