// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Rolvia developers

// Linked into the core's modules (--js-library): embind registers its
// built-in types when the module starts, wide strings, typed-array views and
// 64-bit integers among them, and so brings in their JavaScript. The core's
// bindings use none of them, so they are registered as nothing here, which
// leaves that JavaScript out of the page: 0.5 kB gzipped. A binding that
// took or gave one would fail with embind's error for an unknown type.
mergeInto(LibraryManager.library, {
  _embind_register_std_wstring: function () {},
  _embind_register_memory_view: function () {},
  _embind_register_bigint: function () {},
});
