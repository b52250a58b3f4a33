// The page binds its controls and events to the core (PageSession, compiled to WebAssembly)
// and shows what the core reports: every rule of the program is the core's.
"use strict";
(() => {
  const $ = (id) => document.getElementById(id);
  const FieldIds = {
    x: "field-x", y: "field-y", p: "field-p", from: "field-from", to: "field-to",
    cx: "field-cx", cy: "field-cy", r: "field-r", k: "field-k", delta: "animation-delta",
  };
  const ViewIds = { pointPair: "point-pair", freePoint: "free-point", gridImage: "grid-image", slowMotion: "slow-motion" };
  const StoredCurves = "orbilux.ownCurves";
  const StoredLanguage = "orbilux.language";
  const TickMs = 20;

  let core = null;
  let picture, context;
  let timer = null;
  let state = null;
  let listEntries = [];
  let activeEntry = -1;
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
    const bytes = new Uint8ClampedArray(core.HEAPU8.buffer, core.pixels(), width * height * 4);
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
    animate.textContent = tr(state.animating ? "TForm1|Abbruch" : "TForm1|Animation");
    animate.setAttribute("aria-label", tr(state.animating ? "TForm1|Animation abbrechen" : "TForm1|Animation starten"));
    press("animate", state.animating);
    press("grid", state.grid);
    press("fine-grid", state.fineGrid);
    press("presentation", state.presentation);
    press("smooth", state.smooth);
    for (const [name, id] of Object.entries(ViewIds)) $(id).checked = state.views[name];
    const views = state.views;
    $("teaching-panel").hidden = !(views.pointPair || views.gridImage || views.slowMotion);
    $("point-controls").hidden = !views.pointPair || views.freePoint;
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
    if ($("feedback").textContent !== state.feedback) $("feedback").textContent = state.feedback;
    if ($("picture-description").textContent !== state.description) $("picture-description").textContent = state.description;
    if (!state.animating) showList();
  }

  // Every action: the core changes the scene and redraws; the page shows the result.
  function act(action) {
    action();
    paint();
    showState();
  }

  function message(text) { $("message").textContent = text; }

  // ---- the curve list: entries from the core, headings not selectable
  function showList() {
    const list = $("library-list");
    const data = JSON.parse(core.curveList($("library-search").value));
    const entries = [];
    const groups = [["own", "Orbilux|Eigene Kurven"], ["library", "Orbilux|Mitgelieferte Kurven"]];
    const key = JSON.stringify(data);
    if (list.dataset.shown === key) return;
    list.dataset.shown = key;
    list.replaceChildren();
    for (const [group, heading] of groups) {
      if (group === "own" && data.own.length === 0) continue;
      const head = document.createElement("div");
      head.className = "heading-entry";
      head.setAttribute("role", "presentation");
      head.textContent = tr(heading);
      list.append(head);
      for (const entry of data[group]) {
        const option = document.createElement("div");
        option.setAttribute("role", "option");
        option.id = "curve-" + entries.length;
        option.textContent = entry.name;
        option.title = entry.name;
        option.setAttribute("aria-selected", entry.shown ? "true" : "false");
        const index = entries.length;
        option.addEventListener("click", () => chooseEntry(index));
        entries.push({ own: group === "own", name: entry.name, element: option });
        list.append(option);
      }
    }
    listEntries = entries;
    const shown = entries.findIndex((e) => e.element.getAttribute("aria-selected") === "true");
    setActive(shown >= 0 ? shown : Math.min(activeEntry, entries.length - 1), false);
  }

  function setActive(index, scroll) {
    activeEntry = index;
    const list = $("library-list");
    for (const e of listEntries) e.element.classList.remove("active");
    if (index < 0 || !listEntries[index]) {
      list.removeAttribute("aria-activedescendant");
      return;
    }
    const element = listEntries[index].element;
    element.classList.add("active");
    list.setAttribute("aria-activedescendant", element.id);
    if (scroll) element.scrollIntoView({ block: "nearest" });
  }

  function chooseEntry(index) {
    const entry = listEntries[index];
    if (!entry) return;
    act(() => core.chooseCurve(entry.own, entry.name));
    setActive(index, true);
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

  function openSceneText(text) {
    const fault = core.openScene(text);
    if (fault === "") {
      stopTimer();
      paint();
      showState();
    }
    return fault;
  }

  async function openSceneFile(file) {
    const fault = openSceneText(await file.text());
    message(fault === "" ? "" : trWith("Orbilux", "Die Datei „%1“ kann nicht gelesen werden: %2.", file.name, fault));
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
      }, TickMs);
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
      act(() => core.wheel(-notches, at.x, at.y));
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
      field.addEventListener("input", () => core.setField(name, field.value));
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
      if (file) await openSceneFile(file);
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
      const fault = core.importOwnCurves(await file.text());
      message(fault === "" ? "" : trWith("Orbilux", "Die Datei „%1“ kann nicht gelesen werden: %2.", file.name, fault));
      if (fault === "") keepOwnCurves();
      showState();
    });
    const search = $("library-search");
    search.addEventListener("input", () => { activeEntry = -1; showList(); });
    search.addEventListener("keydown", (event) => {
      if (event.key !== "ArrowDown" && event.key !== "Enter") return;
      event.preventDefault();
      if (!core.chooseFirstMatch(search.value)) return;
      paint();
      showState();
      $("library-list").focus();
    });
    $("library-list").addEventListener("keydown", (event) => {
      const steps = { ArrowDown: 1, ArrowUp: -1, PageDown: 10, PageUp: -10 };
      if (event.key in steps) {
        event.preventDefault();
        const next = Math.max(0, Math.min(listEntries.length - 1, activeEntry + steps[event.key]));
        chooseEntry(next);
      } else if (event.key === "Home" || event.key === "End") {
        event.preventDefault();
        chooseEntry(event.key === "Home" ? 0 : listEntries.length - 1);
      } else if (event.key === "Enter" || event.key === " ") {
        event.preventDefault();
        chooseEntry(Math.max(activeEntry, 0));
      }
    });
    $("function-reference").addEventListener("click", () => {
      const list = $("reference-list");
      if (!list.childElementCount) {
        for (const name of JSON.parse(core.functionNames())) {
          const item = document.createElement("li");
          item.textContent = name;
          list.append(item);
        }
      }
      $("reference-dialog").showModal();
    });
  }

  function useLanguage(code) {
    core.setLanguage(code);
    document.documentElement.lang = code;
    $("language").value = code;
    translatePage();
    $("library-list").dataset.shown = "";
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
    let stored = null;
    try { stored = localStorage.getItem(StoredCurves); } catch (e) { /* no storage */ }
    if (stored) core.loadOwnCurves(stored);
    let language = "de";
    try { language = localStorage.getItem(StoredLanguage) || "de"; } catch (e) { /* no storage */ }
    bindControls();
    bindPicture();
    useLanguage(language === "en" ? "en" : "de");
    resolveReady();
  });
})();
