#pragma once
// What the editors tell assistive technology (screen readers).
//
// Line editors and lists are what Qt already describes well: editable text and
// combo box, their shown text as the value, which for a null editor is its null
// text. The composites and the line get interfaces of their own: a composite is a
// group (a spin editor a spin box) whose value is its text, or its null text
// while it is null, with its parts as children in the order Tab walks them; the
// line is a separator.

namespace kel {

// Installs the editors' accessibility factory, once; the suite's widgets call it
// as they are made, so a program need not.
void EnsureKelAccessibility();

} // namespace kel
