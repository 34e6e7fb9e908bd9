// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Rolvia developers

#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <variant>

#include "calc/diagnosis.h"
#include "calc/result_line.h"

namespace rolvia {

// The main window's controls, described once for both front ends: the
// desktop builds its window from this table, and the web page's build writes
// its form from it. Each control's name is written here and nowhere else in
// the program; everything else finds a control through this table:
//
//   ControlFor(Input::Pm).name         == "txt_Pm"
//   ControlFor(ResultLabel::FS).text   == "=FS"   (its placeholder)
//   FindControl("cmd_Calcular")->tab   == 4
//   FindControl("Label1")->help        is empty: captions carry none
//
// Geometry is in twips (1440 to the inch, 15 to a pixel at 96 dpi),
// relative to the window's client area or, for a control `in_frame`, to
// Frame1's.

enum class ControlKind {
  Frame,           // the titled frame that holds the inputs and results
  Caption,         // a label that sizes itself to its text
  WrappedCaption,  // a label of fixed size whose text wraps
  TextBox,
  List,  // an editable drop-down list of fixed entries
  Button,
  Result,  // a result label: sizes itself, its text replaced by each calculation
};

// What a button does.
enum class Action { Calculate, ShowTable, ChooseChain };

// What a control does beyond being placed: a box or a list feeds one of the
// calculation's inputs, a result label shows one line, a button runs an action.
using ControlRole = std::variant<std::monostate, Input, ResultLabel, Action>;

struct TwipsBox {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
};

struct FormControl {
  ControlKind kind;
  std::string_view name;
  std::string_view text;  // caption, initial text, a list's prompt, a result's placeholder
  TwipsBox twips;
  int tab = 0;  // place in the desktop's focus order, 0 for none
  ControlRole role = {};
  int bound = 0;  // most characters a box or a list's text holds, 0 for no text to type
  // What the control means, with its unit: the tooltip, and what a screen
  // reader says after the control's name. UTF-8, with a line break where a
  // tooltip would grow too wide; {hp_in_kw} stands for one kW in hp and
  // {pitch_forms} for the ways a pitch may be written, in the user's number
  // format (HelpFor fills both in).
  std::string_view help = {};
  bool in_frame = false;  // inside Frame1, rather than on the window itself
};

// No number a person types is more than a few dozen characters long. A box
// holding a runaway paste relays its whole text on every keystroke and every
// blink of the cursor: at Qt's default bound of 32767 characters that costs
// more than 1 % of a processor while idle, at this one well under.
inline constexpr int kBoxLength = 4096;

// The window's caption.
inline constexpr std::string_view kMainWindowTitle = "<<< ROLVIA >>>";

// In the desktop's order of creation, which is also the order a screen
// reader meets them: a caption labels the control on the row after it.
extern const std::array<FormControl, 29> kMainForm;

// The control of that name, or nothing.
const FormControl* FindControl(std::string_view name);

// The box or list that feeds an input, and the label that shows a result.
const FormControl& ControlFor(Input input);
const FormControl& ControlFor(ResultLabel label);

// The entries of the list that feeds `list` (Input::carga or
// Input::impulsor), in the order the list shows them.
const std::array<std::string_view, 3>& ListEntries(Input list);

}  // namespace rolvia
