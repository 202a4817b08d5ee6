#pragma once
#include <QImage>

namespace launcher::pictures {

// The launcher's pictures, drawn by our own code so the program carries no bitmap files.

enum class ButtonPicture {
    Fet,          // a field-effect transistor symbol in a green circle
    Germanium,    // a bipolar transistor symbol in a cyan circle
    Silicon,      // a bipolar transistor symbol in a yellow circle
    Triac,        // a triac symbol in a cyan circle
    Thyristor,    // a thyristor symbol in a yellow circle
    Optocoupler,  // a small dual-in-line package with eight leads
    Diodes,       // a zener diode and a diode symbol
    Ic,           // an integrated-circuit package
    Inductor,     // a colour-banded inductor
    Resistor,     // a colour-banded resistor
    Divider,      // a divider of two resistors
    DividerChain, // a divider chain of three resistors
    LedResistor,  // a resistor and a red LED
    ZenerResistor,// a resistor and a zener diode
    TransistorWave, // a transistor with a waveform
    OpAmpWave,    // an operational amplifier with a waveform
    Regulator,    // a regulator triangle marked 78 and 79
    Capacitor,    // an electrolytic capacitor
    Ohm,          // the ohm sign
    Exit,         // a red circle with a white cross
};

// A button picture: 32 x 32 ARGB32, transparent where the button face shows through.
QImage buttonPicture(ButtonPicture which);

// The dark-red texture behind the buttons: 464 x 96 RGB32, the same on every call.
QImage backgroundTexture();

} // namespace launcher::pictures
