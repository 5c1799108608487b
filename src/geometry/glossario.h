// TGlossario: the designer's glossary of the nine plane figures. Each row opens the figure's
// formula card or starts the lesson chapter on the figure (the designer handles that).
#pragma once
#include "gui/dialog.h"

// The lesson chapter of each glossary row (triangle, rectangle, square, parallelogram,
// rhombus, trapezium, circle, regular pentagon, regular hexagon).
int GlossaryLessonChapter(int row);

class TGlossario : public TDialog {
  public:
    TGlossario(int x1, int y1, int x2, int y2);
    // Opens the formula card of a row's command; the lesson commands pass on.
    void HandleEvent(TEvent& ev) override;
};
