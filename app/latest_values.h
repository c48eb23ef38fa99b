#pragma once

// The rules show a number for every row a load appends; a label or number box that took
// each of them would cost more than the load itself. The values are kept here and only the
// latest of each reaches its widget, once the event loop runs again (or on flush()).

#include <QObject>
#include <QString>
#include <functional>
#include <map>

namespace zalvon::app {

class LatestValues : public QObject {
    Q_OBJECT
public:
    using Show = std::function<void(int key, const QString& text)>;
    LatestValues(Show show, QObject* parent);

    void set(int key, const QString& text);
    void flush();

private:
    Show show_;
    std::map<int, QString> pending_;
    bool queued_ = false;
};

}  // namespace zalvon::app
