// The start screen, the two exercises and the explanation panel.

#include "window/form1.h"

void TForm1::FormClick() {}
void TForm1::STARTClick() {}
void TForm1::Opg1Click() {}
void TForm1::LukOpg1Click() {}
void TForm1::Opg2Click() {}
void TForm1::LukOpg2Click() {}
void TForm1::HvorforPaaFnaskoClick() {}
void TForm1::LukFnaskoClick() {}
