// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Rolvia developers

#pragma once

#include <array>
#include <functional>
#include <string_view>

#include "calc/drive_state.h"
#include "calc/number_format.h"
#include "calc/result_line.h"

namespace rolvia {

// The texts of the main window's seven inputs, as they showed when
// "Cacular" was pressed.
struct DriveInputs {
  std::string_view ne;        // speed of the driving sprocket, rpm
  std::string_view ns;        // wanted speed of the driven sprocket, rpm
  std::string_view Pm;        // motor power
  std::string_view Z1;        // teeth of the driving sprocket
  std::string_view Paso;      // chain pitch
  std::string_view carga;     // load type
  std::string_view impulsor;  // driver type
};

// The labels in the order in which RunCalculation delivers their lines, one
// per step: kStepOrder[0] is step 1's, the service factor. A calculation that
// stopped after delivering n lines failed at the step of kStepOrder[n].
inline constexpr std::array<ResultLabel, 11> kStepOrder = {
    ResultLabel::FS, ResultLabel::Pd,  ResultLabel::i,  ResultLabel::z2,
    ResultLabel::nr, ResultLabel::D1,  ResultLabel::D2, ResultLabel::L,
    ResultLabel::C,  ResultLabel::Cin, ResultLabel::L_};

// Receives each result line as soon as its step is done.
using LineSink = std::function<void(const ResultLine&)>;

// The fewest teeth a sprocket can have, and whether a number of teeth is
// one a sprocket can have: a whole number of at least that many.
//   IsToothCount(20) and IsToothCount(2); not 1, 0, 19.5 or -20
inline constexpr double kLeastTeeth = 2;
bool IsToothCount(double teeth);

// Works out the drive in eleven steps, storing each value in `state` and
// handing its line to `deliver` before the next step starts:
//
//    1 FS   Leer_FS                               "FS= 1.3"
//    2 PD   Pm x FS                               "PD = 6.50"
//    3 i    ne / ns                               "i =2.31"
//    4 z2   NearestInt16(Z1 x i)                  "Z2= 46.00"
//    5 NR   ne x Z1 / z2                          "NR= 326.09"
//    6 D1   Paso / sin(180 / Z1 / 57.2957)        "D1= 3.20"
//    7 D2   Paso / sin(180 / z2 / 57.2957)        "D2= 7.33"
//    8 L    chain length in pitches for a centre distance of 40 pitches,
//           made even when its nearest whole number is odd and positive,
//           also kept in Lp                       "L= 114.00"
//    9 C    centre distance in pitches for that L "C= 40.29"
//   10 Cin  Paso x C                              "Cin= 20.14"
//   11 L    Paso x L, the length in the pitch's unit  "L_= 57.00"
//
// (the lines shown are those of the default inputs 750, 325, 5, 20, .5 with
// "Choque Moderado" and "Motor Electrico"). ne, ns, Pm and Z1 are read with
// StrictNumber, each once, and the value read serves every later step; Paso
// is read with PitchNumber in step 6, after the sine. Besides what the
// arithmetic raises, the steps stop on inputs no drive can have:
//
//    1  a list's text that reads as none of its entries (ListEntryOf), a
//       prompt included                                   NotInList
//    2  Pm below 0 ("-5"); Pm 0 gives PD 0                InvalidArgument
//    3  ne of 0 or less, checked before ns is read        InvalidArgument
//       ns below 0 ("-500")                               InvalidArgument
//       ns 0                                              DivisionByZero
//    4  Z1 that is not IsToothCount ("19.5", "1", "0"),
//       checked before z2 is computed                     InvalidArgument
//       z2 below 2 teeth (Z1 2 with ne 1, ns 325)         InvalidArgument
//       z2 beyond 32767 teeth                             Overflow
//    6  a pitch that is not a number ("abc")              TypeMismatch
//       a pitch of 0 or less                              InvalidArgument
//
// and a text that is not a number raises TypeMismatch when its step reads
// it. pi is state.PI. The first step that fails raises its CalcError: it
// delivers no line and changes no field, and no later step runs, so the
// lines already delivered and the fields already stored stand.
void RunCalculation(const DriveInputs& inputs, const NumberFormat& format, DriveState& state,
                    const LineSink& deliver);

}  // namespace rolvia
