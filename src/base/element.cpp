/*
 * Maintains the links of doubly linked lists and the malloc'd bytes their elements carry. An
 * element's owner pointer tells which list it is in: linking sets it and unlinking clears it, so
 * an element is in one list at a time. Once linked, an element belongs to the list, which deletes
 * it through its virtual destructor.
 */
#include "base/element.h"

#include <cstdlib>

TElement::~TElement() {
    if (owner) owner->Unlink(this);
    free(data);
}

unsigned char* TElement::SetDataSize(int n) {
    free(data);
    data = nullptr;
    dataSize = 0;
    if (n <= 0) return nullptr;
    data = static_cast<unsigned char*>(malloc(static_cast<size_t>(n)));
    if (data) dataSize = n;
    return data;
}

void TElement::FreeData() {
    free(data);
    data = nullptr;
    dataSize = 0;
}

TList::~TList() {
    // The elements go first; the base destructor then takes this list out of its own owner, if it
    // has one.
    DeleteAll();
}

int TList::Compare(TElement*, TElement*) {
    return 0;
}

int TList::Matches(TElement*, void*) {
    return 0;
}

void TList::Append(TElement* e) {
    // A list is an element too, so e == this keeps it from holding itself.
    if (!e || e->owner || e == this) return;
    e->owner = this;
    e->prev = last;
    e->next = nullptr;
    if (last)
        last->next = e;
    else
        first = e;
    last = e;
    ++count;
}

void TList::InsertAfter(TElement* ref, TElement* e) {
    if (!ref || !e || ref->owner != this || e->owner || e == this) return;
    e->owner = this;
    e->prev = ref;
    e->next = ref->next;
    if (ref->next)
        ref->next->prev = e;
    else
        last = e;
    ref->next = e;
    ++count;
}

TElement* TList::At(int index) const {
    if (index < 0 || index >= count) return nullptr;
    TElement* e = first;
    while (index-- > 0 && e)
        e = e->next;
    return e;
}

int TList::IndexOf(const TElement* e) const {
    if (!e || e->owner != this) return -1;
    int i = 0;
    for (TElement* p = first; p; p = p->next, ++i)
        if (p == e) return i;
    return -1;
}

// The caller must know that e is in this list. Clearing the owner matters: the destructor of an
// element that still has one would unlink it again.
void TList::Unlink(TElement* e) {
    if (e->prev)
        e->prev->next = e->next;
    else
        first = e->next;
    if (e->next)
        e->next->prev = e->prev;
    else
        last = e->prev;
    e->prev = e->next = nullptr;
    e->owner = nullptr;
    --count;
}

void TList::Delete(TElement* e) {
    if (!e || e->owner != this) return;
    Unlink(e);
    delete e;
}

void TList::DeleteAt(int index) {
    Delete(At(index));
}

void TList::DeleteAll() {
    // Delete takes the head out, so first moves on until it is null.
    while (first)
        Delete(first);
}

TElement* TList::FirstThat(TestFunc test, void* arg) {
    if (!test) return nullptr;
    int i = 0;
    for (TElement* e = first; e;) {
        // Read before the test, so a test may delete its element provided it returns false.
        TElement* following = e->next;
        if (test(this, e, i++, arg)) return e;
        e = following;
    }
    return nullptr;
}

void TList::ForEach(ActionFunc action, void* arg) {
    if (!action) return;
    int i = 0;
    for (TElement* e = first; e;) {
        // The action must not delete this following element, whose pointer is already held.
        TElement* following = e->next;
        action(this, e, i++, arg);
        e = following;
    }
}

void TList::MoveToFront(TElement* e) {
    if (!e || e->owner != this || e == first) return;
    Unlink(e);
    e->owner = this;
    e->prev = nullptr;
    e->next = first;
    first->prev = e; // the list still holds at least one element besides e
    first = e;
    ++count;
}

void TList::MoveToBack(TElement* e) {
    if (!e || e->owner != this || e == last) return;
    // Unlink clears the owner, without which Append would ignore e.
    Unlink(e);
    Append(e);
}
