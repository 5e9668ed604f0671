// SPDX-FileCopyrightText: 2026 The Strimbel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Every text a screen reader can read in the program, asked what a screen reader asks as the
// pupil moves the caret by characters, words, sentences and lines: the piece at, before and
// after an offset, at the start, inside, at the end and past it, and in an empty field. Each
// question has an answer at once (a question that never returns is the program frozen for
// good), and each answer is a piece of the text around the offset asked.

#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleTextInterface>
#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/window_fixture.h"

namespace {

// Ends the test program, naming the question, when a question has had no answer for a
// minute: a question answered at once takes microseconds even on a busy machine, and one that
// loops would otherwise hold the test until the test runner's own limit, without a word.
class HangGuard {
 public:
  HangGuard()
      : thread_([this] {
          std::unique_lock lock(mutex_);
          while (!done_) {
            const unsigned asked = asked_;
            if (!changed_.wait_for(lock, std::chrono::minutes(1),
                                   [&] { return done_ || asked_ != asked || !pending_; }) &&
                pending_) {
              std::fprintf(stderr, "no answer to %s\n", question_.c_str());
              std::fflush(stderr);
              std::abort();
            }
            changed_.wait(lock, [&] { return done_ || pending_; });
          }
        }) {}
  ~HangGuard() {
    {
      std::lock_guard lock(mutex_);
      done_ = true;
    }
    changed_.notify_all();
    thread_.join();
  }
  void Asking(std::string question) {
    {
      std::lock_guard lock(mutex_);
      question_ = std::move(question);
      ++asked_;
      pending_ = true;
    }
    changed_.notify_all();
  }
  void Answered() {
    {
      std::lock_guard lock(mutex_);
      pending_ = false;
    }
    changed_.notify_all();
  }

 private:
  std::mutex mutex_;
  std::condition_variable changed_;
  std::string question_;
  unsigned asked_ = 0;
  bool pending_ = false;
  bool done_ = false;
  std::thread thread_;
};

const struct {
  QAccessible::TextBoundaryType type;
  const char* name;
} boundaries[] = {
    {QAccessible::CharBoundary, "character"},    {QAccessible::WordBoundary, "word"},
    {QAccessible::SentenceBoundary, "sentence"}, {QAccessible::ParagraphBoundary, "paragraph"},
    {QAccessible::LineBoundary, "line"},         {QAccessible::NoBoundary, "whole text"},
};

enum class Query { At, Before, After };
const char* NameOf(Query query) {
  return query == Query::At ? "at" : query == Query::Before ? "before" : "after";
}

struct Piece {
  QString text;
  int start, end;
};

}  // namespace

class TextQueriesTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    ShowActiveAfterGreeting();
    LeaveTheStartScreen();
  }

  // Every widget of the main window and the curve window that a screen reader reads as text.
  std::vector<QWidget*> TextWidgets() const {
    std::vector<QWidget*> widgets;
    for (QWidget* window :
         {static_cast<QWidget*>(form_.get()), static_cast<QWidget*>(&form_->Consonance())})
      for (QWidget* widget : window->findChildren<QWidget*>()) {
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(widget);
        if (iface != nullptr && iface->textInterface() != nullptr) widgets.push_back(widget);
      }
    return widgets;
  }

  Piece Ask(QWidget* widget, Query query, int offset, QAccessible::TextBoundaryType type,
            const std::string& question) {
    QAccessibleTextInterface* text = QAccessible::queryAccessibleInterface(widget)->textInterface();
    Piece piece{{}, -2, -2};
    guard_.Asking(question);
    switch (query) {
      case Query::At:
        piece.text = text->textAtOffset(offset, type, &piece.start, &piece.end);
        break;
      case Query::Before:
        piece.text = text->textBeforeOffset(offset, type, &piece.start, &piece.end);
        break;
      case Query::After:
        piece.text = text->textAfterOffset(offset, type, &piece.start, &piece.end);
        break;
    }
    guard_.Answered();
    return piece;
  }

  // Asks every question of every boundary at the offsets that matter, and checks each answer
  // against the text.
  void AskEverything() {
    for (QWidget* widget : TextWidgets()) {
      QAccessibleTextInterface* text =
          QAccessible::queryAccessibleInterface(widget)->textInterface();
      const QString whole = text->text(0, text->characterCount());
      const int length = int(whole.size());
      const auto* control = dynamic_cast<const TControl*>(widget);
      const std::string who =
          (control != nullptr ? control->Name() : widget->objectName().toStdString()) + " (" +
          widget->metaObject()->className() + ", \"" + whole.left(40).toStdString() + "\")";
      const std::set<int> offsets{-1, 0, 1, length / 2, length - 1, length, length + 1};
      for (const auto& boundary : boundaries)
        for (const Query query : {Query::At, Query::Before, Query::After})
          for (const int offset : offsets) {
            const std::string question = std::string("the ") + boundary.name + " " + NameOf(query) +
                                         " offset " + std::to_string(offset) + " of " + who;
            SCOPED_TRACE(question);
            const Piece piece = Ask(widget, query, offset, boundary.type, question);
            // Offset -1 stands for the end, as a screen reader may ask.
            const int at = offset == -1 ? length : offset;
            if (piece.start == -1 && piece.end == -1) {
              EXPECT_TRUE(piece.text.isEmpty());
              continue;
            }
            ASSERT_LE(0, piece.start);
            ASSERT_LE(piece.start, piece.end);
            ASSERT_LE(piece.end, length);
            EXPECT_EQ(piece.text, whole.mid(piece.start, piece.end - piece.start));
            if (at < 0 || at > length) {
              EXPECT_TRUE(piece.text.isEmpty());
              continue;
            }
            if (piece.text.isEmpty()) continue;
            switch (query) {
              case Query::At:
                // The piece holds the offset, or at the end ends there (a line); the whole
                // text is one piece.
                EXPECT_LE(piece.start, at);
                if (at < length) {
                  EXPECT_LT(at, piece.end);
                } else {
                  EXPECT_EQ(piece.end, length);
                }
                if (boundary.type == QAccessible::NoBoundary) {
                  EXPECT_EQ(piece.text, whole);
                }
                break;
              case Query::Before:
                EXPECT_LE(piece.end, at);
                break;
              case Query::After:
                EXPECT_GT(piece.start, at);
                break;
            }
          }
      // The pieces at one offset after another, each from the end of the one before, are
      // the whole text, none of them empty.
      for (const auto& boundary : boundaries) {
        QString joined;
        for (int offset = 0; offset < length;) {
          const std::string question = std::string("the ") + boundary.name + " at offset " +
                                       std::to_string(offset) + " of " + who + ", walking the text";
          SCOPED_TRACE(question);
          const Piece piece = Ask(widget, Query::At, offset, boundary.type, question);
          ASSERT_EQ(piece.start, offset);
          ASSERT_GT(piece.end, offset);
          joined += piece.text;
          offset = piece.end;
        }
        EXPECT_EQ(joined, whole) << boundary.name << " of " << who;
      }
    }
  }

  HangGuard guard_;
};

TEST_F(TextQueriesTest, EveryTextAnswersEveryQuestionAtOnce) {
  // The fields with a number in them, as the entry shows one, and the curve with a dip chosen.
  form_->streng2->Click();
  TConsonanceWindow& curve = form_->Consonance();
  form_->Konsonanskurve->Click();
  ASSERT_TRUE(curve.Visible());
  QTest::keyClick(curve.Plot, Qt::Key_Right);
  ASSERT_TRUE(curve.Highlighted());
  curve.ExplainTimer();  // the beating pairs told
  const std::vector<QWidget*> texts = TextWidgets();
  const auto has = [&](const QWidget* widget) {
    return std::find(texts.begin(), texts.end(), widget) != texts.end();
  };
  // Fields, memos, value words of the main window; the curve, its pairs and its help.
  for (const QWidget* widget :
       {&form_->NyStrengFelt->Widget(), &form_->Edit1->Widget(), &form_->Memo1->Widget(),
        &form_->klods->Widget(), &form_->ScrollBar1->Widget(), static_cast<QWidget*>(curve.Plot),
        &curve.Why->Widget(), &curve.Help->Widget()})
    EXPECT_TRUE(has(widget)) << widget->objectName().toStdString();
  AskEverything();

  // Empty fields, as the pupil leaves one after deleting its number.
  for (QLineEdit* field : form_->findChildren<QLineEdit*>()) field->clear();
  AskEverything();
}

// What a screen reader hears as the caret moves in a field and over the bridge block's words:
// at the end of a field there is no word, the word before it is the number, and the line is
// the whole field.
TEST_F(TextQueriesTest, PiecesOfAFieldAndOfValueWords) {
  form_->streng2->Click();  // the field shows "1000"
  const struct {
    const char* component;
    Query query;
    QAccessible::TextBoundaryType boundary;
    int offset;
    const char* text;
    int start, end;
  } cases[] = {
      {"NyStrengFelt", Query::At, QAccessible::WordBoundary, 4, "", 4, 4},
      {"NyStrengFelt", Query::At, QAccessible::WordBoundary, -1, "", 4, 4},
      {"NyStrengFelt", Query::At, QAccessible::WordBoundary, 0, "1000", 0, 4},
      {"NyStrengFelt", Query::Before, QAccessible::WordBoundary, 4, "1000", 0, 4},
      {"NyStrengFelt", Query::After, QAccessible::WordBoundary, 0, "", -1, -1},
      {"NyStrengFelt", Query::Before, QAccessible::CharBoundary, 4, "0", 3, 4},
      {"NyStrengFelt", Query::At, QAccessible::CharBoundary, 4, "", 4, 4},
      {"NyStrengFelt", Query::At, QAccessible::LineBoundary, 4, "1000", 0, 4},
      {"NyStrengFelt", Query::At, QAccessible::SentenceBoundary, 2, "1000", 0, 4},
      {"NyStrengFelt", Query::At, QAccessible::WordBoundary, 5, "", -1, -1},
      // "Længde 1000, 220 Hz": words and what lies between them.
      {"klods", Query::At, QAccessible::WordBoundary, 0, "Længde", 0, 6},
      {"klods", Query::After, QAccessible::WordBoundary, 3, " ", 6, 7},
      {"klods", Query::At, QAccessible::WordBoundary, 9, "1000", 7, 11},
      {"klods", Query::At, QAccessible::WordBoundary, 11, ", ", 11, 13},
      {"klods", Query::Before, QAccessible::WordBoundary, -1, "Hz", 17, 19},
      {"klods", Query::At, QAccessible::NoBoundary, 19, "Længde 1000, 220 Hz", 0, 19},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.component) + " " + NameOf(c.query) + " " + std::to_string(c.offset) +
                 " boundary " + std::to_string(int(c.boundary)));
    const Piece piece =
        Ask(&Component(c.component).Widget(), c.query, c.offset, c.boundary, "a piece");
    EXPECT_EQ(piece.text.toStdString(), c.text);
    EXPECT_EQ(piece.start, c.start);
    EXPECT_EQ(piece.end, c.end);
  }
}

// A memo's lines are the lines it shows, where it wraps a long paragraph: the curve window's
// beating pairs.
TEST_F(TextQueriesTest, AMemosLinesAreTheLinesItShows) {
  form_->Konsonanskurve->Click();
  form_->Consonance().ExplainTimer();
  TMemo& memo = *form_->Consonance().Why;
  // As narrow as a column beside the readouts, where its lines wrap.
  memo.SetBounds(memo.Left(), memo.Top(), 150, memo.Height());
  QAccessibleTextInterface* text =
      QAccessible::queryAccessibleInterface(&memo.Widget())->textInterface();
  const QString whole = text->text(0, text->characterCount());
  // A line that ends without a line break is one the memo wrapped: the next one starts where it
  // ends, and it fits in the box.
  bool wrapped = false;
  for (int offset = 0; offset < whole.size();) {
    const Piece line = Ask(&memo.Widget(), Query::At, offset, QAccessible::LineBoundary, "a line");
    ASSERT_GT(line.end, offset);
    EXPECT_LT(QFontMetrics(memo.Widget().font()).horizontalAdvance(line.text.trimmed()),
              memo.Widget().width());
    if (line.end < whole.size() && !line.text.endsWith('\n')) {
      wrapped = true;
      const Piece next =
          Ask(&memo.Widget(), Query::After, offset, QAccessible::LineBoundary, "the next line");
      EXPECT_EQ(next.start, line.end);
      const Piece paragraph =
          Ask(&memo.Widget(), Query::At, offset, QAccessible::ParagraphBoundary, "its paragraph");
      EXPECT_GT(paragraph.end, line.end);
    }
    offset = line.end;
  }
  EXPECT_TRUE(wrapped);
}

// A screen reader reads a line run by run of the same attributes: each run holds the offset
// asked, a field's the whole field ("999", never "99" and "9").
TEST_F(TextQueriesTest, EveryOffsetLiesInARunOfAttributes) {
  form_->streng2->Click();
  form_->NyStrengFelt->SetText("999");
  form_->Konsonanskurve->Click();
  QTest::keyClick(form_->Consonance().Plot, Qt::Key_Right);
  for (QWidget* widget : TextWidgets()) {
    QAccessibleTextInterface* text = QAccessible::queryAccessibleInterface(widget)->textInterface();
    const int length = text->characterCount();
    for (int offset = 0; offset < length; ++offset) {
      int start = -2, end = -2;
      text->attributes(offset, &start, &end);
      ASSERT_LE(start, offset) << widget->objectName().toStdString() << " at " << offset;
      ASSERT_LT(offset, end) << widget->objectName().toStdString() << " at " << offset;
      if (qobject_cast<QLineEdit*>(widget) != nullptr) {
        EXPECT_EQ(start, 0);
        EXPECT_EQ(end, length);
      }
    }
  }
}

// A magnifier follows the caret by the box of the character at it: at the end of a field,
// where the caret stands while the pupil types, and in an empty field, a caret's box inside
// the field, after the last character.
TEST_F(TextQueriesTest, TheCaretHasABoxWhereThePupilTypes) {
  form_->streng2->Click();
  TEdit& field = *form_->NyStrengFelt;
  QAccessibleTextInterface* text =
      QAccessible::queryAccessibleInterface(&field.Widget())->textInterface();
  const QRect inField(field.Widget().mapToGlobal(QPoint(0, 0)), field.Widget().size());
  for (const char* typed : {"", "4", "47", "476"}) {
    SCOPED_TRACE(typed);
    field.SetText(typed);
    const int end = text->characterCount();
    const QRect caret = text->characterRect(end);
    ASSERT_FALSE(caret.isNull());
    EXPECT_TRUE(inField.contains(caret)) << caret.x() << "," << caret.y();
    if (end > 0) {
      const QRect last = text->characterRect(end - 1);
      EXPECT_GT(caret.left(), last.left());
      EXPECT_EQ(caret.top(), last.top());
    }
  }
}
