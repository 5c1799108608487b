// Intrusive doubly linked lists: most collections of the program (child views, pack entries,
// user records, text lines, figures) are lists of TElement objects. A list owns its elements
// and deletes them with itself; every removal deletes.
#pragma once

class TList;

class TElement {
  public:
    TList* owner = nullptr;        // list the element is in; null before it is appended
    TElement* prev = nullptr;      // previous element in the owner, null for the first
    TElement* next = nullptr;      // next element, null for the last
    unsigned char* data = nullptr; // owned payload allocated with malloc; null when none
    int dataSize = 0;              // size of data in bytes

    TElement() = default;
    TElement(const TElement&) = delete;
    TElement& operator=(const TElement&) = delete;
    // Frees the data. An element deleted directly while still in a list unlinks itself first,
    // so the list never keeps a dangling link.
    virtual ~TElement();

    // Frees the old data and allocates n bytes (contents undefined); n <= 0 leaves no data.
    // Returns the new buffer (null for n <= 0 or when memory is exhausted).
    unsigned char* SetDataSize(int n);
    // Frees the data, keeping the element.
    void FreeData();
};

class TList : public TElement {
  public:
    // Walk callbacks: (list, element, index of the element in the walk, caller's argument).
    typedef bool (*TestFunc)(TList* list, TElement* e, int index, void* arg);
    typedef void (*ActionFunc)(TList* list, TElement* e, int index, void* arg);

    TElement* first = nullptr;
    TElement* last = nullptr;
    int count = 0;

    TList() = default;
    // Deletes every element, first to last.
    ~TList() override;

    // Ordering hook for sorted subclasses; 0 here.
    virtual int Compare(TElement* a, TElement* b);
    // Matching hook; 0 here.
    virtual int Matches(TElement* e, void* arg);

    // Links e at the end. Null, or an element that is already in a list, is ignored.
    void Append(TElement* e);
    // Links e right after ref (an element of this list). Nulls, a ref of another list or an
    // e already in a list are ignored.
    void InsertAfter(TElement* ref, TElement* e);
    TElement* At(int index) const;
    int IndexOf(const TElement* e) const;
    TElement* First() const { return first; }
    TElement* Last() const { return last; }
    // Unlinks and deletes e; null or an element of another list is ignored.
    void Delete(TElement* e);
    void DeleteAt(int index);
    void DeleteAll();
    TElement* FirstThat(TestFunc test, void* arg);
    // Calls action for every element in order. The next link is read before each call, so
    // the action may delete the element it was given.
    void ForEach(ActionFunc action, void* arg);
    void MoveToFront(TElement* e);
    void MoveToBack(TElement* e);

  private:
    friend class TElement;
    // Takes e out of the links without deleting it (only the element itself and Delete use it).
    void Unlink(TElement* e);
};
