/*
 * Holds the one announcer, built on first use.
 */
#include "Cuewell/ai/PrompterHostViews.h"

PrompterHostViews& PrompterHostViews::shared() {
    static PrompterHostViews views;
    return views;
}
