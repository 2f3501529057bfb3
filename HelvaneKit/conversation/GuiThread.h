#pragma once

class QObject;

// Stops the program unless it runs on the application's thread (the thread
// of `owner` when there is no application object). The conversation store is
// not safe to touch from anywhere else.
void requireGuiThread(const QObject* owner, const char* operation);
