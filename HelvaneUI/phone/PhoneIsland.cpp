/*
 * Picks the island pill's width from its kind, without measuring text.
 */
#include "HelvaneUI/phone/PhoneIsland.h"

double PhoneIsland::fixedWidth() const {
    switch (kind) {
    case Kind::idle:
        return 126;
    case Kind::live:
        return 176;
    case Kind::alert:
        return 0;
    }
    return 0;
}
