#pragma once

// Stands in for moving the folders and the program of earlier product
// names until that is built: nothing was ever named otherwise on Linux.
class OldNameStandIn {
public:
    void moveFolders() {}
    // False: the program needs no move.
    bool moveApp() { return false; }
};
