// Contexts: the modes of the program, linked in one chain from the application down.
#pragma once

struct TEvent;

class TContext {
  public:
    TContext() = default;
    virtual ~TContext(); // deletes the child chain

    virtual void Enter() {}
    virtual void HandleEvent(TEvent& ev) { (void)ev; }
    virtual void Idle() {}
    virtual void Leave() {}

    // Replaces this context's child chain: the old chain is left (innermost first) and
    // deleted, then the new child is linked and entered.
    void SetChild(TContext* newChild);
    // Puts `replacement` in this context's place under its parent. Deletes this context:
    // the caller must return at once. Without a parent nothing happens.
    void ReplaceWith(TContext* replacement);

    TContext* Root();
    TContext* Innermost();

    bool active = false;
    bool chainChanged = false; // only meaningful on the root
    TContext* parent = nullptr;
    TContext* child = nullptr; // owned

    TContext(const TContext&) = delete;
    TContext& operator=(const TContext&) = delete;
};

// Leaves every active context from the innermost up to and including `top`.
void LeaveChain(TContext* top);
