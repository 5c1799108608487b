// A stand-in for the designer's dialog: the answer field where the designer puts it, a check
// button, and the designer's answers to commands 4000 (the keypad, when the user works with an
// access device) and 3100 (the calculator). It has no close button: the designer's leaves
// the game, which a test does not want.
#pragma once

#include <cstring>

#include "core/commands.h"
#include "geometry/answer_input.h"
#include "geometry/calcolatrice.h"
#include "geometry/tastierino.h"
#include "gui/button.h"
#include "gui/dialog.h"

class AnswerProbe : public TDialog {
  public:
    explicit AnswerProbe(bool withDevice)
        : TDialog(10, 10, 630, 470, doNoCloseButton), deviceOn(withDevice) {
        std::memset(answerText, 0, sizeof answerText);
        answer = new TAnswerInput(455, 165, 535, 205, 0, answerText, 9, ifDigits | ifComma);
        check = new TTextButton(455, 100, 535, 140, "OK", 0, cmCheckAnswer, boCentered);
        calculatorButton = new TTextButton(520, 20, 570, 70, "F3", SDLK_F3, cmOpenCalculator, 0);
        Insert(check);
        Insert(calculatorButton);
        Insert(answer);
        SetCurrent(answer);
    }
    void HandleEvent(TEvent& ev) override {
        TDialog::HandleEvent(ev);
        if (ev.command == cmOpenKeypad && deviceOn)
            OpenSubDialog(new TTastierino(450, 220, 610, 440, answer));
        if (ev.command == cmOpenCalculator) OpenSubDialog(new TCalcolatrice(420, 200, 620, 460));
    }

    bool deviceOn;
    char answerText[11];
    TAnswerInput* answer;
    TTextButton* check;
    TTextButton* calculatorButton;
};
