// The chapters of the lesson at the blackboard: each one's figure, its search exercise and
// the texts of its steps.
#pragma once

class TFiguraGeometrica;

constexpr int kLessonChapters = 17;
// The blackboard's centre, where every chapter figure stands.
constexpr int kBoardX = 415, kBoardY = 320;
// Step 10 of a chapter is its search exercise.
constexpr int kExerciseStep = 10;

// The chapter's figure on the board; null for a chapter out of range.
TFiguraGeometrica* NewChapterFigure(int chapter);
// The search exercise at the end of the chapter (1 to 9), 0 for none.
int ChapterExercise(int chapter);
// The index (section 10) of the sentence of step s (1 to 9) of the chapter.
int StepTextIndex(int chapter, int step);
// Whether the chapter has step s: 1 to 9 when its sentence is not empty, 10 when the chapter
// ends with an exercise.
bool StepExists(int chapter, int step);
// The index of the chapter's exercise mark and of the first text of its further explanation.
int ExerciseMarkIndex(int chapter);
// The sentence after the child chose triangle n (1 to 3) in step 5 of chapter 1, 2 or 3.
int ChoiceAnswerIndex(int chapter, int n);

// Three more figures of the chapter's family, side by side on the board (step 8); the
// caller draws and deletes them. Returns how many it made (0 for a chapter without them).
int NewChapterExamples(int chapter, TFiguraGeometrica* out[3]);
