// Typing a length or a frequency for string 2, and the base-frequency slider.

#include "window/form1.h"

void TForm1::streng2Click() {}
void TForm1::frek2Click() {}
void TForm1::StrengLukClick() {}
void TForm1::FrekLukClick() {}
void TForm1::frek1Click() {}
void TForm1::ScrollBar1Change() {}
