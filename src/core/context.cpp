/*
 * Links contexts into a chain in which a parent owns its child, and uses the active flag to pair
 * one Leave with one Enter.
 */
#include "core/context.h"

TContext::~TContext() {
    delete child;
    child = nullptr;
}

TContext* TContext::Root() {
    TContext* c = this;
    while (c->parent)
        c = c->parent;
    return c;
}

TContext* TContext::Innermost() {
    TContext* c = this;
    while (c->child)
        c = c->child;
    return c;
}

void LeaveChain(TContext* top) {
    if (!top) return;
    // In a chain A, B, C with top at B, C is left first, then B, and A stays active.
    for (TContext* c = top->Innermost();; c = c->parent) {
        if (c->active) {
            c->active = false;
            c->Leave();
        }
        if (c == top || !c->parent) break;
    }
}

void TContext::SetChild(TContext* newChild) {
    if (child) {
        // Every Leave runs, innermost first, before any destructor of the old chain.
        LeaveChain(child);
        TContext* old = child;
        child = nullptr;
        old->parent = nullptr;
        delete old;
    }
    child = newChild;
    if (newChild) {
        newChild->parent = this;
        if (!newChild->active) {
            newChild->active = true;
            newChild->Enter();
        }
    }
}

void TContext::ReplaceWith(TContext* replacement) {
    TContext* p = parent;
    if (!p) return;
    // Marked before SetChild, which deletes this context; from there on only the local p may be
    // used.
    p->Root()->chainChanged = true;
    p->SetChild(replacement);
}
