// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Rolvia developers

#include "texts/main_form.h"

#include <algorithm>

#include "calc/service_factor.h"

namespace rolvia {
namespace {

using K = ControlKind;

// A control placed on the window itself, and one inside Frame1.
constexpr FormControl OnWindow(FormControl control) { return control; }
// Takes its row by value, so the temporary built from the braces is changed and returned as a
// copy, and no other row is touched. OnWindow hands its row back as it came, which leaves in_frame
// at its default of false, so the wrapper around a row is what decides which area its twips are
// measured from. Moving a control between the two areas means changing the wrapper and the
// coordinates together.
constexpr FormControl InFrame(FormControl control) {
  // in_frame is the last member of FormControl, after help. Setting it here lets a row stop at its
  // last useful value, as the captions do after their box, instead of spelling out every member
  // before the flag.
  control.in_frame = true;
  return control;
}

}  // namespace

// The help is in the words of the README's tables.
// clang-format off
const std::array<FormControl, 29> kMainForm = {
  OnWindow({K::Frame, "Frame1", "datos de entrada", {360, 360, 7095, 4575}}),
  OnWindow({K::Button, "cmd_Tabla", "Mostrar Tabla #80 ", {7680, 480, 1815, 615}, 7, Action::ShowTable, 0,
            "Muestra la tabla de potencias nominales de la cadena n.º 80, en hp."}),
  OnWindow({K::Button, "cmd_Cadena", "Elegir cadena", {7680, 1215, 1815, 615}, 10, Action::ChooseChain, 0,
            "Comprueba si la cadena transmite PD: potencias nominales en hp de las cadenas\n"
            "n.º 40 a 160 con 1 a 4 hileras, lubricación, reglas de diseño y la cadena real."}),

  InFrame({K::Caption, "Label1", "ne", {240, 360, 180, 195}}),
  InFrame({K::TextBox, "txt_ne", "750", {600, 360, 1695, 285}, 1, Input::ne, kBoxLength,
           "ne: velocidad de la rueda motriz, en rpm."}),
  InFrame({K::Caption, "Label2", "ns", {240, 840, 165, 195}}),
  InFrame({K::TextBox, "txt_ns", "325", {600, 840, 1695, 285}, 2, Input::ns, kBoxLength,
           "ns: velocidad deseada de la rueda conducida, en rpm."}),
  InFrame({K::Caption, "label3", "Pm", {240, 1320, 225, 195}}),
  InFrame({K::TextBox, "txt_Pm", "5", {600, 1320, 1695, 285}, 3, Input::Pm, kBoxLength,
           "Pm: potencia del motor, en hp; la potencia de diseño PD = Pm × FS\n"
           "es la que se compara con la tabla. De kW a hp: 1 kW = {hp_in_kw} hp."}),
  InFrame({K::Button, "cmd_Calcular", "Cacular", {2760, 720, 1935, 375}, 4, Action::Calculate, 0,
           "Calcula el factor de servicio, la potencia de diseño, los dientes,\n"
           "los diámetros, la longitud de la cadena y la distancia entre centros."}),
  InFrame({K::WrappedCaption, "Label7", "Tipo de Carga", {240, 1800, 615, 495}}),
  InFrame({K::List, "cbo_Carga", "(Seleccione Tipo de Carga)", {1080, 1800, 2415, 315}, 8, Input::carga, kBoxLength,
           "Tipo de carga: elija Ligera, Choque Moderado o Choque Pesado.\n"
           "Con el tipo de impulsor da el factor de servicio FS."}),
  InFrame({K::WrappedCaption, "Label8", "Tipo de Impulsor", {240, 2280, 615, 495}}),
  InFrame({K::List, "cbo_Impulsor", "(Seleccione Tipo de Impulsor)", {1080, 2400, 2415, 315}, 9, Input::impulsor, kBoxLength,
           "Tipo de impulsor, como lo entienden las tablas de factores de servicio:\n"
           "Impulsor Hidráulico: motor de combustión con acoplamiento o transmisión hidráulica;\n"
           "Motor Electrico: motor eléctrico o turbina;\n"
           "Motor de Combustion: motor de combustión con acoplamiento mecánico.\n"
           "Con el tipo de carga da el factor de servicio FS."}),
  InFrame({K::Caption, "Label5", "Z1", {240, 3240, 195, 195}}),
  InFrame({K::TextBox, "txt_Z1", "20", {600, 3240, 1695, 285}, 5, Input::Z1, kBoxLength,
           "Z1: dientes de la rueda motriz."}),
  InFrame({K::Caption, "Label6", "Paso", {120, 3720, 360, 195}}),
  InFrame({K::TextBox, "txt_Paso", ".5", {600, 3720, 1695, 285}, 6, Input::Paso, kBoxLength,
           "Paso de la cadena, en pulgadas u otra unidad de longitud (1 para la n.º 80).\n"
           "{pitch_forms}; se ignora lo que siga al número (1 pulg)."}),

  InFrame({K::Result, "lbl_Pd", "= PD", {4920, 360, 360, 195}, 0, ResultLabel::Pd, 0,
           "PD: potencia de diseño, Pm × FS, en la unidad de Pm."}),
  InFrame({K::Result, "lbl_i", "= i", {4920, 720, 165, 195}, 0, ResultLabel::i, 0,
           "i: relación de velocidades ne / ns, sin unidad."}),
  InFrame({K::Result, "lbl_z2", "= z2", {4800, 1080, 300, 195}, 0, ResultLabel::z2, 0,
           "Z2: dientes de la rueda conducida, Z1 × i redondeado al entero más próximo."}),
  InFrame({K::Result, "lbl_nr", "= NR", {4800, 1440, 375, 195}, 0, ResultLabel::nr, 0,
           "NR: velocidad real de la rueda conducida, ne × Z1 / Z2, en rpm."}),
  InFrame({K::Result, "lbl_D1", "= D1", {4800, 1800, 345, 195}, 0, ResultLabel::D1, 0,
           "D1: diámetro de paso de la rueda motriz, en la unidad del paso."}),
  InFrame({K::Result, "lbl_D2", "= D2", {4800, 2160, 345, 195}, 0, ResultLabel::D2, 0,
           "D2: diámetro de paso de la rueda conducida, en la unidad del paso."}),
  InFrame({K::Result, "lbl_L", "= L", {4800, 2520, 225, 195}, 0, ResultLabel::L, 0,
           "L: longitud de la cadena en pasos para 40 pasos entre centros;\n"
           "si sale impar, se añade un eslabón."}),
  InFrame({K::Result, "lbl_C", "= C", {4800, 2880, 240, 195}, 0, ResultLabel::C, 0,
           "C: distancia entre centros en pasos para esa longitud."}),
  InFrame({K::Result, "lbl_Cin", "= Cin", {4800, 3120, 360, 195}, 0, ResultLabel::Cin, 0,
           "Cin: distancia entre centros en la unidad del paso, Paso × C."}),
  InFrame({K::Result, "lbl_L_", "= L_", {4800, 3480, 315, 195}, 0, ResultLabel::L_, 0,
           "L_: longitud de la cadena en la unidad del paso, Paso × L."}),
  InFrame({K::Result, "lbl_FS", "=FS", {4800, 3840, 285, 195}, 0, ResultLabel::FS, 0,
           "FS: factor de servicio para la carga y el impulsor elegidos, sin unidad."}),
};
// clang-format on

const FormControl* FindControl(std::string_view name) {
  // A plain search in row order, with an exact comparison that heeds case: "label3" finds its
  // caption, "Label3" finds nothing. If two rows shared a name, only the first could be reached,
  // so names must stay unique.
  const auto found = std::find_if(kMainForm.begin(), kMainForm.end(),
                                  [name](const FormControl& c) { return c.name == name; });
  // The end iterator may not be dereferenced, so an unknown name is turned into a null pointer,
  // which callers have to test. Otherwise the pointer leads into kMainForm itself, which lives as
  // long as the program, and nobody has to free it.
  return found == kMainForm.end() ? nullptr : &*found;
}

namespace {

// Finds the row whose role holds the given value; Role is deduced as Input or ResultLabel from the
// ControlFor overload that calls it. The result is a reference and cannot say "not found": a value
// without a row would yield the table's first row, Frame1. A new input or result label therefore
// needs its row at the same time.
template <typename Role>
const FormControl& WithRole(Role role) {
  for (const FormControl& control : kMainForm) {
    // get_if gives null when the variant holds another type, so `own` is tested before it is read.
    // The type counts as well as the value: an Input and a ResultLabel with the same underlying
    // number do not match each other. For Input::Pm the search passes over Frame1 and the
    // captions, which hold monostate, and the buttons, which hold an Action, and stops at txt_Pm.
    if (const Role* own = std::get_if<Role>(&control.role); own && *own == role) return control;
  }
  // Every input and every result label has its row; the table's test checks it.
  return kMainForm.front();
}

}  // namespace

const FormControl& ControlFor(Input input) { return WithRole(input); }
const FormControl& ControlFor(ResultLabel label) { return WithRole(label); }

// Any input other than carga gets the driver entries, even one fed by a text box, so callers must
// pass one of the two list inputs. The reference leads into kServiceFactors, so the list shows the
// very names that stand beside the factors.
const std::array<std::string_view, 3>& ListEntries(Input list) {
  return list == Input::carga ? kServiceFactors.loads : kServiceFactors.drivers;
}

}  // namespace rolvia
