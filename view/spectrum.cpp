// The spectrum view: the partials of both strings as columns on two frequency axes.

#include "window/form1.h"

void TForm1::opdatersojlerClick() {}
void TForm1::KnapPilClick() {}
void TForm1::VisstrengClick() {}
void TForm1::VisfrekClick() {}
void TForm1::ScBreddeChange() {}
void TForm1::TimerPileTimer() {}
