#pragma once

class QRandomGenerator;

// Where the home orb's chances come from: the system's generator, or a
// seeded one a test gives.
class OrbRandom {
public:
    explicit OrbRandom(QRandomGenerator* generator = nullptr);

    // A draw from [0, 1).
    double unit();
    // A whole number from `low` to `high`, both included, all equally likely.
    int between(int low, int high);

private:
    QRandomGenerator* generator_;
};
