// The tools at work on the sheet: what the pointer shows over the objects and what a press
// does with the ruler, the pencil, the eraser, the mover and the height tool.
#include "core/event.h"
#include "geometry/drawing_area.h"
#include "geometry/measure.h"
#include "texts.h"

namespace {
int Tip(TextId id) {
    // Only the index is kept, because ShowTip supplies the section itself. An id passed here must
    // therefore belong to the same text section as DRAWING_TIP_POINT.
    return id.index;
}
} // namespace

void TDrawingArea::HandleEvent(TEvent& ev) {
    TView::HandleEvent(ev);
    if (designerState.lessonMode) return;
    // The hover pointers are cleared before tracking so that the tools below act on this event's
    // objects and not on those of an earlier one.
    hoveredPoint = nullptr;
    hoveredSegment = nullptr;
    hoveredCircle = nullptr;
    // Every object whose hover changes asks for a redraw of the sheet: one is enough.
    gatheringRedraws = true;
    redrawGathered = false;
    for (TElement* e = circles.First(); e; e = e->next)
        static_cast<TOggetto*>(e)->TrackPointer(ev);
    if (height) height->TrackPointer(ev);
    for (TElement* e = segments.First(); e; e = e->next)
        static_cast<TOggetto*>(e)->TrackPointer(ev);
    for (TElement* e = points.First(); e; e = e->next)
        static_cast<TOggetto*>(e)->TrackPointer(ev);
    gatheringRedraws = false;
    // The sheet is drawn before the tool runs. Tips and highlights are painted straight onto the
    // screen, and a draw after them would wipe them out.
    if (redrawGathered) Draw();

    const bool press = (ev.mouseFlags & kMouseLeftPressed) != 0;
    switch (designerState.currentTool) {
    case kToolRuler:
        RulerTool(ev, press);
        break;
    case kToolPencil:
        PencilTool(ev, press);
        break;
    case kToolEraser:
        EraserTool(ev, press);
        break;
    case kToolMover:
        MoverTool(ev, press);
        break;
    case kToolHeight:
        HeightTool(ev, press);
        break;
    default:
        break;
    }
}

// The point under the pointer when it is one of the sheet's own points (the height's foot
// is tracked too, but belongs to the height).
static TPunto* OwnPoint(TDrawingArea& area) {
    TPunto* p = area.hoveredPoint;
    if (p && area.points.IndexOf(p) < 0) return nullptr;
    return p;
}

void TDrawingArea::RulerTool(const TEvent& ev, bool press) {
    if (!Inside(ev.pointerX, ev.pointerY)) return;
    // The ruler also reaches the height's foot, so that the height can be measured.
    TPunto* p = hoveredPoint;
    // The ruler goes through three states: no pick, a first pick, and both. With both set, a press
    // on a point starts a new measurement from that point instead of adding a third pick.
    if (p && (!firstPick || secondPick)) {
        p->PaintHighlighted();
        ShowTip(p->x, p->y, Tip(txt::DRAWING_TIP_FIRST));
        if (press) {
            secondPick = nullptr;
            firstPick = p;
            RedrawArea();
            Effect(kSoundTake);
        }
    } else if (p) {
        p->PaintHighlighted();
        ShowTip(p->x, p->y, Tip(txt::DRAWING_TIP_SECOND));
        // Pressing the first point again changes nothing; the ruler needs two different ends.
        if (press && p != firstPick) {
            secondPick = p;
            // The demonstration lays the ruler without measuring. Otherwise the length is taken if
            // a segment or the height joins the two points, whichever was picked first; between
            // unjoined points the ruler is laid but nothing is measured.
            if (!designerState.designerMode) {
                if (TSegmento* s = SegmentBetween(firstPick, secondPick))
                    MeasureSegment(s, designerState.decimalMeasures);
                else if (height && ((height->a == firstPick && height->b == secondPick) ||
                                    (height->a == secondPick && height->b == firstPick)))
                    MeasureSegment(height, designerState.decimalMeasures);
            }
            RedrawArea();
            Effect(kSoundTake);
        }
    } else if (press) {
        firstPick = secondPick = nullptr;
        RedrawArea();
        Effect(kSoundPutDown);
    }
}

void TDrawingArea::PencilTool(const TEvent& ev, bool press) {
    const int px = ev.pointerX, py = ev.pointerY;
    if (!Inside(px, py)) return;
    TPunto* p = OwnPoint(*this);
    if (p && firstPick) {
        p->PaintHighlighted();
        ShowTip(p->x, p->y, Tip(txt::DRAWING_TIP_SECOND));
        if (!press) return;
        // A segment from a point to itself, or a second one between the same two points, is not
        // added. The press still ends the pick, but without a sound.
        const bool added = p != firstPick && !SegmentBetween(firstPick, p);
        if (added) AddSegment(firstPick, p);
        firstPick = nullptr;
        RedrawArea();
        if (added) Effect(kSoundTake);
    } else if (p) {
        p->PaintHighlighted();
        ShowTip(p->x, p->y, Tip(txt::DRAWING_TIP_FIRST));
        if (!press) return;
        firstPick = p;
        RedrawArea();
        Effect(kSoundPutDown);
    } else if (press) {
        // With a start point picked, a press on an empty place only drops the pick. It takes
        // another press to add a point there.
        if (firstPick) {
            firstPick = nullptr;
            RedrawArea();
        } else if (points.count >= kMaxDrawnPoints) {
            PostCommand(cmPencilRefused);
        } else if (px - gx0 >= kGridStep / 2 && xLimit - px >= kGridStep / 2 &&
                   py - gy0 >= kGridStep / 2 && bottom - py >= kGridStep / 2) {
            // Presses near the border add nothing: with a step of 20, gx0 + 9 is ignored and gx0 +
            // 10 is accepted. The new point is placed on the grid, not at the exact pointer
            // position.
            TPunto* q = new TPunto(this, SnapToGrid(px, gx0), SnapToGrid(py, gy0));
            points.Append(q);
            RedrawArea();
            Effect(kSoundTake);
        }
    }
}

void TDrawingArea::TipForHovered() {
    // A point is preferred to a segment and a segment to a circle. Points lie on the ends of
    // segments, so with another order they would be hard to reach.
    if (TPunto* p = hoveredPoint) {
        if (height && p == height->foot()) {
            height->PaintHighlighted();
            ShowTip(p->x, p->y, Tip(txt::DRAWING_TIP_HEIGHT));
        } else {
            p->PaintHighlighted();
            ShowTip(p->x, p->y, Tip(txt::DRAWING_TIP_POINT));
        }
    } else if (TSegmento* s = hoveredSegment) {
        s->PaintHighlighted();
        // The tip stands at the middle of the segment, which cannot be worked out if an end is
        // absent.
        if (!s->a || !s->b) return;
        const int n = s == height                   ? Tip(txt::DRAWING_TIP_HEIGHT)
                      : height && s == height->base ? Tip(txt::DRAWING_TIP_BASE)
                                                    : Tip(txt::DRAWING_TIP_SEGMENT);
        ShowTip((s->a->x + s->b->x) / 2, (s->a->y + s->b->y) / 2, n);
    } else if (TCirconferenza* c = hoveredCircle) {
        c->PaintHighlighted();
        if (c->rim) ShowTip(c->rim->x, c->rim->y, Tip(txt::DRAWING_TIP_CIRCLE));
    }
}

void TDrawingArea::ErasePoint(TPunto* p) {
    // What depends on the point goes first and the point itself last: a height dropped from it,
    // the segments ending in it, and the circles that have it as centre or rim.
    if (height && height->apex() == p) {
        delete height;
        height = nullptr;
    }
    for (TElement* e = segments.First(); e;) {
        TSegmento* s = static_cast<TSegmento*>(e);
        // The next element is read before the deletion, since s and its link may be gone
        // afterwards.
        e = e->next;
        if (s->a == p || s->b == p) EraseSegment(s);
    }
    for (TElement* e = circles.First(); e;) {
        TCirconferenza* c = static_cast<TCirconferenza*>(e);
        e = e->next;
        if (c->centre == p || c->rim == p) circles.Delete(c);
    }
    if (firstPick == p) firstPick = nullptr;
    if (secondPick == p) secondPick = nullptr;
    if (dragged == p) dragged = nullptr;
    points.Delete(p);
}

void TDrawingArea::EraseSegment(TSegmento* s) {
    // A height cannot stand without its base, so it goes with the segment. Its foot goes too, and
    // a pick on the foot would be left pointing at nothing; both picks are dropped because the
    // ruler works on a pair.
    if (height && height->base == s) {
        if (firstPick == height->foot() || secondPick == height->foot())
            firstPick = secondPick = nullptr;
        delete height;
        height = nullptr;
    }
    if (dragged == s) dragged = nullptr;
    segments.Delete(s);
}

void TDrawingArea::EraserTool(const TEvent& ev, bool press) {
    (void)ev;
    if (dragged) return;
    TipForHovered();
    if (!press) return;
    bool erased = true;
    if (TPunto* p = hoveredPoint) {
        if (height && p == height->foot()) {
            // The foot belongs to the height: pointing at it means the height.
            delete height;
            height = nullptr;
            firstPick = secondPick = nullptr;
        } else {
            ErasePoint(p);
        }
    } else if (TSegmento* s = hoveredSegment) {
        EraseSegment(s);
    } else if (TCirconferenza* c = hoveredCircle) {
        if (dragged == c) dragged = nullptr;
        circles.Delete(c);
    } else {
        erased = false;
    }
    if (!erased) return;
    // These may still point at the object just deleted, so they are cleared before anything is
    // redrawn.
    hoveredPoint = nullptr;
    hoveredSegment = nullptr;
    hoveredCircle = nullptr;
    RedrawArea();
    Effect(kSoundPutDown);
}

void TDrawingArea::MoverTool(const TEvent& ev, bool press) {
    // The pointer is brought to the grid before it is used, so a carried object moves in grid
    // steps.
    const int sx = SnapToGrid(ev.pointerX, gx0), sy = SnapToGrid(ev.pointerY, gy0);
    if (!dragged) {
        TipForHovered();
        if (!press) return;
        if (TPunto* p = hoveredPoint)
            dragged = height && p == height->foot() ? static_cast<TOggetto*>(height) : p;
        else if (hoveredSegment)
            dragged = hoveredSegment;
        else if (hoveredCircle)
            dragged = hoveredCircle;
        if (dragged) dragged->BeginDrag(sx, sy);
        // The press that takes an object ends here. If it went on, click-click mode would drop the
        // object at once.
        return;
    }
    // In press-release mode the object is dropped when the button comes up; in click-click mode,
    // at the next press. The dropping event does not move it: it stays where the last DragTo left
    // it.
    const bool drop = designerState.dragMode == kDragPressRelease
                          ? (ev.mouseFlags & kMouseLeftReleased) != 0
                          : press;
    if (drop) {
        dragged = nullptr;
        RedrawArea();
        Effect(kSoundPutDown);
        return;
    }
    if (!ev.pointerMoved) return;
    dragged->DragTo(sx, sy);
    if (height && dragged != height) {
        TSegmento* base = height->base;
        // The height must follow when its apex, its base or an end of the base is carried, and
        // also when the carried segment ends in the apex. The foot is then placed anew and the old
        // length discarded, as it no longer holds.
        bool moves = dragged == height->apex() || dragged == base ||
                     (base && (dragged == base->a || dragged == base->b));
        if (!moves && dragged->kind == kObjectSegment) {
            const TSegmento* s = static_cast<TSegmento*>(dragged);
            moves = s->a == height->apex() || s->b == height->apex();
        }
        if (moves) {
            height->PlaceFoot();
            height->lengthTenths = 0;
        }
    }
    RedrawArea();
}

void TDrawingArea::HeightTool(const TEvent& ev, bool press) {
    if (!Inside(ev.pointerX, ev.pointerY)) return;
    if (!firstPick) {
        // The foot of the present height is not accepted as an apex: the old height is deleted
        // when a new one is made, and the picked point would go with it.
        TPunto* p = OwnPoint(*this);
        if (!p) return;
        p->PaintHighlighted();
        ShowTip(p->x, p->y, Tip(txt::DRAWING_TIP_FIRST));
        if (press) {
            firstPick = p;
            RedrawArea();
        }
        return;
    }
    TSegmento* s = hoveredSegment;
    // A side that ends in the apex cannot be the base, because the height onto it would be zero.
    // Pressing on such a side counts as a miss and drops the pick.
    if (s && s->a != firstPick && s->b != firstPick) {
        s->PaintHighlighted();
        if (s->a && s->b)
            ShowTip((s->a->x + s->b->x) / 2, (s->a->y + s->b->y) / 2, Tip(txt::DRAWING_TIP_BASE));
        if (!press) return;
        // The sheet holds one height at most, so a new one replaces the old. Deleting a null
        // pointer does nothing, so the first height needs no special case.
        delete height;
        height = new TAltezza(this, firstPick, s);
        firstPick = secondPick = nullptr;
        RedrawArea();
        Effect(kSoundTake);
    } else if (press) {
        firstPick = nullptr;
        RedrawArea();
        Effect(kSoundPutDown);
    }
}
