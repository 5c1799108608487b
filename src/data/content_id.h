// Names of content: a text of the string table and an element of a pack. The generated headers
// texts.h (namespace txt), resources.h (res) and sounds.h (snd) give every one a constant.
#pragma once

struct TextId {
    int section;
    int index;
    // The text k places later in the same section (for runs such as the five class names).
    constexpr TextId operator+(int k) const { return TextId{section, index + k}; }
    constexpr bool operator==(const TextId& o) const {
        return section == o.section && index == o.index;
    }
};

struct PackId {
    int bookmark;
    int offset;
    // The element k places later in the same bookmark (for series such as animation frames).
    constexpr PackId operator+(int k) const { return PackId{bookmark, offset + k}; }
    constexpr bool operator==(const PackId& o) const {
        return bookmark == o.bookmark && offset == o.offset;
    }
};
