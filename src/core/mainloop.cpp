/*
 * Drives the program as a chain of contexts that starts at the application. A frame fills one
 * event record, offers it down the chain, gives the chain its idle turn, then refreshes the
 * display and rests. The chainChanged flag stops a walk before it follows a child link that a
 * handler has altered. RunModal nests a second loop that serves only the application and the modal
 * context.
 */
#include "core/app.h"
#include "core/display.h"
#include "core/event.h"
#include "core/frame_pace.h"

namespace {

// Offers the record to each context from `start` down, until the chain changes.
void EventPass(TApp* app, TEvent& ev) {
    app->chainChanged = false;
    for (TContext* c = app; c; c = c->child) {
        c->HandleEvent(ev);
        if (app->chainChanged) break;
    }
}

void IdlePass(TApp* app) {
    app->chainChanged = false;
    for (TContext* c = app; c; c = c->child) {
        c->Idle();
        if (app->chainChanged) break;
    }
}

} // namespace

void BeginRun(TApp* app, TEvent& ev) {
    app->active = true;
    app->Enter();
    ClearEvent(ev);
    app->quitRequested = false;
}

bool PassFrame(TApp* app, TEvent& ev) {
    GetEvent(ev);
    EventPass(app, ev);
    // A quit requested while handling the event skips idling, refresh and rest.
    if (app->quitRequested) return false;
    IdlePass(app);
    return !app->quitRequested;
}

bool RunFrame(TApp* app, TEvent& ev) {
    if (!PassFrame(app, ev)) return false;
    RestAfterFrame(FrameWasBusy(ev, RefreshFrame()));
    return ev.command != cmQuit;
}

void EndRun(TApp* app) {
    LeaveChain(app);
}

void Run(TApp* app) {
    TEvent ev;
    BeginRun(app, ev);
    while (RunFrame(app, ev)) {
    }
    EndRun(app);
}

void RunModal(TApp* app, TContext* modal) {
    // The pass that called us ends when we return.
    app->Root()->chainChanged = true;
    modal->Enter();
    TEvent ev;
    ClearEvent(ev);
    while (ev.command != cmEndModal && ev.command != cmQuit) {
        GetEvent(ev);
        app->HandleEvent(ev);
        modal->HandleEvent(ev);
        if (ev.command == cmEndModal || ev.command == cmQuit) break;
        app->Idle();
        modal->Idle();
        if (ev.command == cmEndModal || ev.command == cmQuit) break;
        RestAfterFrame(FrameWasBusy(ev, RefreshFrame()));
    }
    // The modal context belongs to this function: it is deleted here, so the caller must not use
    // it afterwards.
    modal->Leave();
    delete modal;
    // The record is local to this loop, so the quit is passed on through the flag, which PassFrame
    // tests once the handler returns.
    if (ev.command == cmQuit) app->quitRequested = true;
    ev.command = 0;
}
