// Drawing the strings at rest and vibrating on the window's canvas.

#include "window/form1.h"

void TForm1::SvingStrengClick() {}
void TForm1::SvingStreng1Click() {}
void TForm1::SvingStreng2Click() {}
void TForm1::StopStrengClick() {}
void TForm1::Timer1Timer() {}
