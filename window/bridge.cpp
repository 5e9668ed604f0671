// Moving the bridge block with the four arrow buttons.

#include "window/form1.h"

void TForm1::BitBtn1MouseDown() {}
void TForm1::BitBtn1MouseUp() {}
void TForm1::BitBtn2MouseDown() {}
void TForm1::BitBtn2MouseUp() {}
void TForm1::BitBtn3Click() {}
void TForm1::BitBtn4Click() {}
void TForm1::Timer3Timer() {}
void TForm1::Timer4Timer() {}
