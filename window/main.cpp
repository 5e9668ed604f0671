// Program entry: the application, its title, the two windows and the message loop.

#include "lessons/texts.h"
#include "platform/widgets/application.h"
#include "window/form1.h"
#include "window/pictures.h"

int main(int argc, char** argv) {
  TApplication application(argc, argv);
  application.SetTitle(Text::ApplicationTitle);
  application.SetIcon(Picture::ProgramIcon());
  application.CreateForm(Form1);
  application.CreateForm(Form2);
  return application.Run();
}
