// The play sequences and the locking of the controls while the instrument sounds.

#include "window/form1.h"

void TForm1::disabledClick() {}
void TForm1::EnabledClick() {}
void TForm1::Button1Click() {}
void TForm1::Button2Click() {}
void TForm1::Timer2Timer() {}
void TForm1::Timer6Timer() {}
