// The start-up greeting: the last steps of FormCreate and the slider setting Button33.

#include "window/form1.h"

void TForm1::Button33Click() {}
