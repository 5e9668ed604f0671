// The partials editor: eight amplitude sliders and four presets.

#include "window/form1.h"

void TForm1::PartialtonerClick() {}
void TForm1::PartialtonerGemClick() {}
void TForm1::SBparChange(int) {}
void TForm1::BTDefaultClick() {}
void TForm1::KlarinetClick() {}
void TForm1::BTfluteClick() {}
void TForm1::BTsinusClick() {}
