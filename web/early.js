// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Rolvia developers

// What the page does before its scripts have loaded, written into the
// page's head by the build, so that it runs before anything can be clicked.
// It keeps every press of the form's buttons, and Enter in a box, for
// rolvia.js to run once the calculation has loaded. Once the form has been
// read, it restores the inputs kept from the last visit into the controls
// the user has not yet changed, and, unless the user has already touched
// the page, puts the focus in the first box with its text selected, as the
// desktop's window opens. It never moves the focus after that.
(() => {
  // The boxes and lists the user has changed, by id, which nothing restored
  // or read from a link may overwrite.
  const early = (globalThis.rolviaEarly = { actions: [], touched: false, live: false, edited: new Set() });
  const keep = (action) => {
    if (!early.live) early.actions.push(action);
  };
  addEventListener(
    "click",
    (event) => {
      const pressed = event.target instanceof Element && event.target.closest("[data-action]");
      if (pressed) keep(pressed.dataset.action);
    },
    true,
  );
  addEventListener(
    "keydown",
    (event) => {
      early.touched = true;
      const box = event.target;
      if (event.key === "Enter" && !event.isComposing && box instanceof Element &&
          box.matches("input[data-input]")) {
        event.preventDefault();
        keep("calculate");
      }
    },
    true,
  );
  for (const type of ["pointerdown", "focusin"]) {
    addEventListener(type, () => { early.touched = true; }, true);
  }
  for (const type of ["input", "change"]) {
    addEventListener(
      type,
      (event) => {
        early.touched = true;
        if (event.target instanceof Element && event.target.id) early.edited.add(event.target.id);
      },
      true,
    );
  }

  // The kept inputs: one record under one key, whose version changes only
  // if the meaning of a field it already has changes. A field it does not
  // know is left alone, so that later pages may add their own.
  const KEY = "rolvia.inputs.v1";
  const restore = () => {
    let record;
    try {
      record = JSON.parse(localStorage.getItem(KEY) || "null");
    } catch {
      return;
    }
    const inputs = record && typeof record.inputs === "object" ? record.inputs : null;
    if (!inputs) return;
    for (const control of document.querySelectorAll("[data-input]")) {
      const text = inputs[control.dataset.input];
      if (typeof text !== "string") continue;
      if (early.edited.has(control.id)) continue;
      if (control.tagName === "SELECT") {
        const entry = [...control.options].findIndex((o, k) => k > 0 && o.text === text);
        if (entry > 0 && control.selectedIndex === 0) control.selectedIndex = entry;
      } else if (control.value === control.defaultValue && text.length <= control.maxLength) {
        control.value = text;
      }
    }
  };
  early.storageKey = KEY;

  document.addEventListener("readystatechange", () => {
    if (document.readyState !== "interactive") return;
    // A link brings inputs of its own, which the page reads once it has loaded.
    if (!location.hash) restore();
    const first = document.querySelector("input[data-input]");
    if (early.touched || !first || document.activeElement !== document.body) return;
    first.focus();
    first.select();
    early.touched = false;
  });
})();
