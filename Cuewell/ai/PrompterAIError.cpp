/*
 * Builds the three kinds of error through named makers, since the constructor is private, and
 * turns each into its one sentence for the user.
 */
#include "Cuewell/ai/PrompterAIError.h"

#include "Cuewell/ai/PrompterHost.h"

PrompterAIError PrompterAIError::notInstalled(QString tool) {
    // The provider is only a filler that errorDescription() doesn't read for this kind. It still
    // counts in operator==, so it must stay the same for equal errors to compare equal.
    return PrompterAIError(Kind::notInstalled, std::move(tool), ProviderKind::claude);
}

PrompterAIError PrompterAIError::signInNeeded(ProviderKind provider) {
    return PrompterAIError(Kind::signInNeeded, QString(), provider);
}

PrompterAIError PrompterAIError::failed(QString sentence) {
    return PrompterAIError(Kind::failed, std::move(sentence), ProviderKind::claude);
}

QString PrompterAIError::errorDescription() const {
    switch (kind_) {
    case Kind::notInstalled:
        return text_ + QStringLiteral(" isn't installed on this computer.");
    case Kind::signInNeeded: {
        // Antigravity signs in to Gemini, so users know it by that name.
        const QString name = provider_ == ProviderKind::antigravity ? QStringLiteral("Gemini") : provider_.shortName();
        return name + QStringLiteral(" needs a one-time sign-in for ") + PrompterHost::appName + u'.';
    }
    case Kind::failed:
        return text_;
    }
    return text_;
}
