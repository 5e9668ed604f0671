#pragma once

#include <QApplication>
#include <memory>
#include <string>
#include <thread>
#include <vector>

class TForm;

// The application's title: it names the program on the task bar and is the caption of
// every message box.
const std::string& ApplicationTitle();
void SetApplicationTitle(std::string title);

// The application object: title, forms, message loop. The first form created is the main
// form; closing it ends the run.
class TApplication {
 public:
  TApplication(int& argc, char** argv);
  ~TApplication();

  const std::string& Title() const { return ApplicationTitle(); }
  void SetTitle(std::string title) { SetApplicationTitle(std::move(title)); }
  void SetIcon(const QIcon& icon) { QApplication::setWindowIcon(icon); }

  template <class Form>
  void CreateForm(Form*& reference) {
    auto form = std::make_unique<Form>();
    reference = form.get();
    Adopt(std::move(form));
  }

  // Shows the main form and runs the message loop until it is closed.
  int Run();

 private:
  void Adopt(std::unique_ptr<TForm> form);

  std::jthread fontSetUp_;  // started before qt_, see the constructor
  QApplication qt_;
  std::vector<std::unique_ptr<TForm>> forms_;
};
