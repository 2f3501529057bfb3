#pragma once

#include "HelvaneUI/conversation/RepositoryStatusQueryStandIn.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <functional>
#include <optional>

// The actions of the conversation views that only the host can carry out.
// The host fills the members it supports and puts the record in a
// `ConversationHooksScope` above its views; a view leaves out, or falls
// back from, each control whose member is empty. The library never fills
// a record itself. Every member is called on the GUI thread, synchronously,
// from a button, a key or a redraw; one with long work starts it and
// returns at once.
struct ConversationHooks {
    struct SlashCommand {
        // Without its leading "/".
        QString name;
        // One line on what it does.
        QString about;

        bool operator==(const SlashCommand&) const = default;
    };

    // Starts dictation into the draft, or ends the one running; the host
    // reports it through the store's voice members. Before it is called to
    // finish a dictation for sending, the store's `sendAfterDictation` is
    // set, and sending the finished text is the host's part.
    std::function<void()> toggleVoice;
    // Push-to-talk: true once as the hold key goes down, false once as it
    // comes up; repeats of the key are not passed on.
    std::function<void(bool holding)> holdVoice;
    // Opens a terminal on the agent session that answered a turn: the
    // turn's adapter exactly as stored, then its provider session. Both
    // came over the relay: the host accepts only a known provider and a
    // session id of a strict form, and starts the terminal with an argument
    // list, never through a shell.
    std::function<void(const QString& adapter, const QString& session)> openTerminal;
    // Previews a file. The path was written by an AI: the host confines it
    // to the allowed roots before it previews anything.
    std::function<void(const QString& path)> quickLook;
    // Shows files in the host's file view, confined like `quickLook`.
    std::function<void(const QStringList& paths)> showFiles;
    std::function<void()> openAISettings;
    // Shows the local git status or the GitHub repository of the project.
    std::function<void(RepositoryStatusQuery query)> openRepositoryStatus;
    // The address under which a file of a turn may be handed out by drag,
    // or none; confined like `quickLook`.
    std::function<std::optional<QUrl>(const QString& path)> fileURL;
    // Stops the answer of the turn now being worked on.
    std::function<void()> stopTurn;
    // Takes a user turn waiting in the outbox back for editing, by its
    // client request id.
    std::function<void(const QString& clientRequestId)> editQueued;
    // Starts talk mode, or ends it.
    std::function<void()> toggleTalk;
    // Why talk mode cannot be used now; none when it can.
    std::optional<QString> talkUnavailable;
    // The slash commands offered now, in the menu's order. Asked at every
    // redraw while a draft starts with "/": it answers fast and changes
    // nothing.
    std::function<QList<SlashCommand>()> slashCommands;
    // Runs a slash command line (the whole draft, trimmed, with its "/");
    // none back means it was handled, a text back is sent in its place.
    std::function<std::optional<QString>(const QString& line)> runSlash;

    // A record with the four members the conversation views use most; the
    // others start empty.
    static ConversationHooks with(std::function<void()> toggleVoice,
                                  std::function<void(const QString&, const QString&)> openTerminal,
                                  std::function<void(const QString&)> quickLook, std::function<void(bool)> holdVoice);
};
