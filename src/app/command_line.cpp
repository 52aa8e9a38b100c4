// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "command_line.h"

#include "maker_config.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QStringDecoder>
#include <algorithm>

namespace {

// QT_TRANSLATE_NOOP marks the text for the translation tools but leaves it in English, as this
// constant is set before a translator can be installed. Parser translates it later under the same
// "CommandLine" context, while manPage puts the English text in as it stands, read as Latin-1.
const char *const Description = QT_TRANSLATE_NOOP(
    "CommandLine",
    "A Kanban board for one person, kept as small files in a folder of your choice.");

// Every option the program takes, in the order help lists them.
struct Options
{
    // The texts are looked up when an Options object is made, so translations have to be installed
    // before that for help to show them. The last argument names the value an option takes; an
    // option declared without one, such as --dry-run, is a plain switch.
    QCommandLineOption add {
        QStringLiteral("add"),
        QCoreApplication::translate("CommandLine",
                                    "Add a task with this title to the board, in the open "
                                    "window if one runs, else straight into the "
                                    "workspace's folder, and end."),
        QStringLiteral("title")};
    QCommandLineOption details {
        QStringLiteral("details"),
        QCoreApplication::translate("CommandLine", "With --add: the task's details."),
        QStringLiteral("text")};
    QCommandLineOption column {
        QStringLiteral("column"),
        QCoreApplication::translate("CommandLine",
                                    "With --add: the column to put the task in: "
                                    "enlisted (the default), inProgress, done or "
                                    "blocked."),
        QStringLiteral("column")};
    // May be repeated: parse reads it with values(), which gives one entry for each --tag, and
    // misuse exempts it from the rule against giving an option twice.
    QCommandLineOption tag {
        QStringLiteral("tag"),
        QCoreApplication::translate("CommandLine",
                                    "With --add: a tag for the task; give it once for each tag."),
        QStringLiteral("tag")};
    QCommandLineOption due {
        QStringLiteral("due"),
        QCoreApplication::translate("CommandLine",
                                    "With --add: the day the task is due, as YYYY-MM-DD."),
        QStringLiteral("day")};
    QCommandLineOption repeat {
        QStringLiteral("repeat"),
        QCoreApplication::translate("CommandLine",
                                    "With --add: how the task comes back once it is done: daily, "
                                    "weekly, monthly, yearly or \"every 2 weeks\" (days, "
                                    "months, years), from its due day."),
        QStringLiteral("rule")};
    QCommandLineOption importFile {
        QStringLiteral("import"),
        QCoreApplication::translate("CommandLine",
                                    "Bring the cards of another tool's export into the workspace "
                                    "in use, each a new task, and end: a Trello board export "
                                    "(JSON), CSV with a header row, a Markdown board or "
                                    "Taskwarrior's export. Prints what it did; exit status 1 "
                                    "when nothing could be imported."),
        QStringLiteral("file")};
    QCommandLineOption exportFile {
        QStringLiteral("export"),
        QCoreApplication::translate("CommandLine",
                                    "Write every card of the workspace in use to a file in the "
                                    "format given with --format, and end. Nothing in the "
                                    "workspace changes."),
        QStringLiteral("file")};
    QCommandLineOption format {
        QStringLiteral("format"),
        QCoreApplication::translate("CommandLine",
                                    "With --import: trello, csv, markdown or taskwarrior (told "
                                    "from the file when not given). With --export: csv, "
                                    "markdown or json."),
        QStringLiteral("format")};
    QCommandLineOption dryRun {
        QStringLiteral("dry-run"),
        QCoreApplication::translate("CommandLine",
                                    "With --import: say what would be imported, and write "
                                    "nothing.")};
    QCommandLineOption encoding {
        QStringLiteral("encoding"),
        QCoreApplication::translate("CommandLine",
                                    "With --import of CSV or Markdown: the file's encoding, "
                                    "utf-8 (the default), latin1, windows-1252, utf-16 or "
                                    "another the system knows."),
        QStringLiteral("name")};
    QCommandLineOption newTask {
        QStringLiteral("new-task"),
        QCoreApplication::translate("CommandLine",
                                    "Open the board with the editor for a new task.")};
    QCommandLineOption check {
        QStringLiteral("check"),
        QCoreApplication::translate("CommandLine",
                                    "List the task files of the workspace (the one named after "
                                    "it, else the one in use) that cannot be read, and why, and "
                                    "end: exit status 1 when there is one. Nothing is changed.")};
    QCommandLineOption remind {
        QStringLiteral("remind"),
        QCoreApplication::translate("CommandLine",
                                    "Say on the desktop, in one notification, which cards of the "
                                    "workspace in use are due, overdue or stale, and end. "
                                    "Nothing is changed; no window opens. For a login or a timer "
                                    "of your own: exit status 0 when it was said or nothing is "
                                    "due, 1 when the workspace or the desktop's notifications "
                                    "cannot be reached.")};
    QCommandLineOption reminders {
        QStringLiteral("reminders"),
        QCoreApplication::translate("CommandLine", "Open the board with the reminders shown.")};
    // This text and that of --man-page are not passed to translate(), since the constructor hides
    // both options from help.
    QCommandLineOption smokeTest {QStringLiteral("smoke-test"),
                                  QStringLiteral("Start, report the first frame and end.")};
    QCommandLineOption manPage {QStringLiteral("man-page"),
                                QStringLiteral("Print the manual page and end.")};

    Options()
    {
        // Hidden options are still parsed; they are just left out of the help text. The manual
        // page leaves them out by a different route, because it lists what shown() returns.
        smokeTest.setFlags(QCommandLineOption::HiddenFromHelp);
        manPage.setFlags(QCommandLineOption::HiddenFromHelp);
    }

    // The options a user is told of.
    QList<QCommandLineOption> shown() const
    {
        // This list feeds three places: the options Parser registers, the ones namesAnOption
        // recognises and the ones manPage prints. A new option left out of it would be refused as
        // unknown, unless it is registered by hand as the two hidden ones are. The order here is
        // the order of the output.
        return {add,   details, column,     tag,        due,    repeat, newTask, reminders,
                check, remind,  importFile, exportFile, format, dryRun, encoding};
    }
};

// Ties the declared options to a parser that knows them, so that parse, helpText and manPage all
// work from the same set. Building one does not read any arguments; parse does that as a separate
// step.
struct Parser
{
    Options options;
    QCommandLineParser parser;
    // The initialisers of this member and the next call into `parser`, and members are made in the
    // order they are declared, so `parser` has to stay above both. The returned options are kept
    // so that parse can ask whether they were given and manPage can list them.
    QCommandLineOption help = parser.addHelpOption();
    QCommandLineOption version = parser.addVersionOption();

    Parser()
    {
        parser.setApplicationDescription(QCoreApplication::translate("CommandLine", Description));
        // The toolkit's options are single-dash words (-reverse, -qmljsdebugger=...), never
        // bundles of short options such as -v.
        parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
        for (const auto &option : options.shown())
            parser.addOption(option);
        // shown() leaves these two out, so they are registered here; without that, giving them
        // would be an unknown-option error.
        parser.addOption(options.smokeTest);
        parser.addOption(options.manPage);
    }
};

// Makes plain text fit for a roff page. It is meant for content alone: callers escape the text
// first and put markup such as \fB around it afterwards, because this function would turn the
// markup's own backslashes into printed ones. Just the first character of the text is checked for
// a control character, so callers pass a single line.
QString roffEscaped(QString text)
{
    // Backslashes go first; after the hyphens, this step would also change the backslashes just
    // added. In this order "a-b\c" becomes "a-b\ec" and then "a\-b\ec".
    text.replace(QLatin1Char('\\'), QStringLiteral("\\e"));
    text.replace(QLatin1Char('-'), QStringLiteral("\\-"));
    // A line may not start with a control character.
    if (text.startsWith(QLatin1Char('.')) || text.startsWith(QLatin1Char('\'')))
        text.prepend(QStringLiteral("\\&"));
    return text;
}

// Whether this argument is one of the program's options (with or without a value after '=').
bool namesAnOption(const Parser &p, const QString &argument)
{
    // A value without a leading dash, such as an ordinary title, can't be mistaken for an option.
    if (!argument.startsWith(QLatin1Char('-')))
        return false;
    // Takes off one or two dashes and everything from the first '=' on: "--due=2027-03-01" gives
    // "due". One dash counts too, because the parser reads single-dash words as long options. A
    // lone "-" gives an empty name, which matches no option.
    const QString name = argument.mid(argument.startsWith(QStringLiteral("--")) ? 2 : 1)
                             .section(QLatin1Char('='), 0, 0);
    QList<QCommandLineOption> all = p.options.shown();
    // The hidden options and the parser's own help and version are recognised as well, including
    // their short names, so "--add -v" is also caught as a title that is really an option.
    all << p.options.smokeTest << p.options.manPage << p.help << p.version;
    return std::any_of(all.begin(), all.end(), [&](const QCommandLineOption &option) {
        return option.names().contains(name);
    });
}

bool exportFile(const Parser &p)
{
    return p.parser.isSet(p.options.exportFile);
}

// What is plain from the arguments but not what they say: an option given twice, an option
// taken for another's value, actions that cannot go together. Empty when there is none.
QString misuse(const Parser &p, const QStringList &arguments)
{
    // Covers --add and the options that go with it. It works on the parsed values together with
    // the raw arguments, since the parser's result no longer shows whether a value was joined with
    // '=' or stood on its own.
    for (const QCommandLineOption *option : {&p.options.add, &p.options.details, &p.options.column,
                                             &p.options.tag, &p.options.due, &p.options.repeat}) {
        const QString name = option->names().constFirst();
        // One entry for each time the option was given, so an empty list means it was not used and
        // neither check below applies.
        const QStringList values = p.parser.values(*option);
        // A task takes several tags, one --tag each.
        if (values.size() > 1 && option != &p.options.tag)
            return QCoreApplication::translate("CommandLine", "--%1 may be given only once.")
                .arg(name);
        // "--add --column done" takes "--column" as the title: written so, it is a mistake;
        // "--add=--column" says it is meant.
        for (const QString &value : values) {
            // With "--add --column done" the value of add is "--column", which names an option,
            // and the arguments hold no "--add=--column", so it is refused. Written as
            // "--add=--column", that exact argument is found and the value is accepted as the
            // title.
            if (namesAnOption(p, value)
                && !arguments.contains(QStringLiteral("--%1=%2").arg(name, value)))
                return QCoreApplication::translate(
                           "CommandLine",
                           "--%1 needs a value, and \"%2\" is an option. To mean it as the value, "
                           "write --%1=%2.")
                    .arg(name, value);
        }
    }
    const bool add = p.parser.isSet(p.options.add);
    if (add && p.parser.isSet(p.options.newTask))
        return QCoreApplication::translate("CommandLine",
                                           "--add and --new-task cannot be used together.");
    if (add && p.parser.isSet(p.options.check))
        return QCoreApplication::translate("CommandLine",
                                           "--add and --check cannot be used together.");
    if (add && p.parser.isSet(p.options.remind))
        return QCoreApplication::translate("CommandLine",
                                           "--add and --remind cannot be used together.");
    // Counts how many of these four were given. Each asks for a different way to run, and parse
    // would otherwise take the first one in its own order and silently drop the rest.
    int windows = 0;
    for (const QCommandLineOption *option :
         {&p.options.newTask, &p.options.reminders, &p.options.check, &p.options.remind})
        windows += p.parser.isSet(*option) ? 1 : 0;
    if (windows > 1)
        return QCoreApplication::translate(
            "CommandLine",
            "Only one of --new-task, --reminders, --check and --remind may be given.");
    if (add && p.parser.isSet(p.options.smokeTest))
        return QStringLiteral("--add and --smoke-test cannot be used together.");
    // An empty text is the sign for "no mistake": parse tests for exactly that before it goes on.
    return QString();
}

} // namespace

QString CommandLine::printable(const QString &text)
{
    QString out;
    // A lower bound: a character that gets escaped takes six places instead of one, and the string
    // grows when needed.
    out.reserve(text.size());
    for (const QChar c : text) {
        const ushort code = c.unicode();
        // The three ranges are the left-to-right and right-to-left marks (200E to 200F), the
        // embeddings and overrides (202A to 202E) and the isolates (2066 to 2069). They are not in
        // the control category tested below, so they need a test of their own.
        const bool bidi = (code >= 0x200E && code <= 0x200F) || (code >= 0x202A && code <= 0x202E)
            || (code >= 0x2066 && code <= 0x2069);
        if ((c.category() == QChar::Other_Control && c != QLatin1Char('\n')
             && c != QLatin1Char('\t'))
            || bidi)
            out += QStringLiteral("\\u%1").arg(code, 4, 16, QLatin1Char('0'));
        else
            out += c;
    }
    return out;
}

// Turns the arguments into one action and its data. The branches form a chain in which the first
// match wins, so their order is the precedence between options given together. Errors are returned
// as Action::Error with a text; nothing is printed and the program is not ended here.
CommandLine CommandLine::parse(const QStringList &arguments, bool lenient)
{
    // Starts out as Action::Window, which is what remains when no branch below matches, as with no
    // arguments at all.
    CommandLine line;
    Parser p;
    // Unlike QCommandLineParser::process, parse() reports failure by its return value and leaves
    // the program running, so the caller decides how to show the error.
    const bool parsed = p.parser.parse(arguments);
    // The toolkit's options are single-dash words (-platform xcb); a double-dash option this
    // program does not know is a mistake however lenient the look.
    const auto onlyToolkitOptions = [&] {
        // These names come without their dashes, so the raw arguments are searched to learn how
        // each was written. "-platform xcb" gives "platform", and as there is no "--platform"
        // among the arguments it passes. An empty list means the parse failed for another reason,
        // such as a missing value, and that error must stand even when lenient.
        const QStringList unknown = p.parser.unknownOptionNames();
        return !unknown.isEmpty()
            && std::none_of(unknown.begin(), unknown.end(), [&](const QString &name) {
                   return arguments.contains(QStringLiteral("--") + name)
                       || std::any_of(arguments.begin(), arguments.end(),
                                      [&](const QString &argument) {
                                          // The plain search above misses an option with its value
                                          // attached, such as "--platform=xcb".
                                          return argument.startsWith(QStringLiteral("--") + name
                                                                     + QLatin1Char('='));
                                      });
               });
    };
    if (!parsed && !(lenient && onlyToolkitOptions())) {
        line.m_action = Action::Error;
        line.m_error = p.parser.errorText();
        return line;
    }
    // Help, version and the manual page come before misuse(), so "--add a --add b --help" still
    // shows help. An unknown option is an error even beside --help, because the parse has failed
    // by then.
    if (p.parser.isSet(p.help)) {
        line.m_action = Action::Help;
    } else if (p.parser.isSet(p.version)) {
        line.m_action = Action::Version;
    } else if (p.parser.isSet(p.options.manPage)) {
        line.m_action = Action::ManPage;
    } else if (const QString mistake = misuse(p, arguments); !mistake.isEmpty()) {
        line.m_action = Action::Error;
        line.m_error = mistake;
        return line;
    } else if (p.parser.isSet(p.options.add)) {
        // misuse() has already made sure that the options other than --tag occur at most once, so
        // value() loses nothing by giving a single one. Options that were not given arrive as
        // empty strings.
        const auto parsedRequest
            = QuickAdd::parse(p.parser.value(p.options.add), p.parser.value(p.options.details),
                              p.parser.value(p.options.column), p.parser.values(p.options.tag),
                              p.parser.value(p.options.due), p.parser.value(p.options.repeat));
        // The request is an optional: without a value, the error text beside it says why the task
        // was refused.
        if (!parsedRequest.request) {
            line.m_action = Action::Error;
            line.m_error = parsedRequest.error;
            return line;
        }
        line.m_action = Action::Add;
        line.m_request = parsedRequest.request;
    } else if (p.parser.isSet(p.options.details) || p.parser.isSet(p.options.column)
               || p.parser.isSet(p.options.tag) || p.parser.isSet(p.options.due)
               || p.parser.isSet(p.options.repeat)) {
        // Reached only when --add is absent, so these options have no task to describe; without
        // this branch they would be ignored and the window opened.
        line.m_action = Action::Error;
        line.m_error = QCoreApplication::translate(
            "CommandLine", "--details, --column, --tag, --due and --repeat go with --add.");
    } else if (p.parser.isSet(p.options.importFile) || p.parser.isSet(p.options.exportFile)) {
        // When both are given, importing wins here just so that the fields can be filled; the
        // first check below then turns the pair into an error.
        const bool importing = p.parser.isSet(p.options.importFile);
        line.m_exchange.file
            = p.parser.value(importing ? p.options.importFile : p.options.exportFile);
        // Lower case lets "CSV" match the lists below.
        line.m_exchange.format = p.parser.value(p.options.format).toLower();
        line.m_exchange.dryRun = p.parser.isSet(p.options.dryRun);
        const QString encoding = p.parser.value(p.options.encoding).toLower();
        // The result takes one of three forms. "ISO-8859-1" sets latin1 and leaves the encoding
        // name empty; "UTF-8", or no --encoding, leaves both at their defaults; "windows-1252" is
        // stored by name.
        line.m_exchange.latin1 = encoding == QLatin1String("latin1")
            || encoding == QLatin1String("latin-1") || encoding == QLatin1String("iso-8859-1");
        if (!line.m_exchange.latin1 && encoding != QLatin1String("utf-8")
            && encoding != QLatin1String("utf8"))
            line.m_exchange.encoding = encoding;
        // The empty entry allows --import without --format, the format then being told from the
        // file. The export list has no such entry, so --export without --format is an error. "pdf"
        // is the one format for which needsGui() is true.
        static const QStringList importFormats = {"", "trello", "csv", "markdown", "taskwarrior"};
        static const QStringList exportFormats = {"csv", "markdown", "json", "pdf"};
        // Provisional: the checks below just write an error text, and if there is one the action
        // is changed to Error after them.
        line.m_action = importing ? Action::Import : Action::Export;
        if (importing && exportFile(p)) {
            line.m_error = QCoreApplication::translate("CommandLine",
                                                       "--import and --export go one at a time.");
        } else if (importing && !importFormats.contains(line.m_exchange.format)) {
            line.m_error = QCoreApplication::translate(
                               "CommandLine",
                               "There is no import format \"%1\": use trello, csv, markdown or "
                               "taskwarrior.")
                               .arg(line.m_exchange.format);
        } else if (!importing && !exportFormats.contains(line.m_exchange.format)) {
            // A target format can't be told from a file that is yet to be written, so it has to be
            // named.
            line.m_error = QCoreApplication::translate(
                "CommandLine", "--export needs --format csv, markdown, json or pdf.");
        } else if (!encoding.isEmpty() && !line.m_exchange.latin1
                   && encoding != QLatin1String("utf-8") && encoding != QLatin1String("utf8")
                   && !QStringDecoder(encoding.toLatin1().constData()).isValid()) {
            line.m_error = QCoreApplication::translate(
                               "CommandLine",
                               "Trevik does not know the encoding \"%1\": use utf-8, latin1, "
                               "windows-1252, utf-16 or another the system knows.")
                               .arg(encoding);
        } else if (!importing && (line.m_exchange.dryRun || !encoding.isEmpty())) {
            line.m_error = QCoreApplication::translate(
                "CommandLine", "--dry-run and --encoding go with --import.");
        }
        if (!line.m_error.isEmpty())
            line.m_action = Action::Error;
    } else if (p.parser.isSet(p.options.format) || p.parser.isSet(p.options.dryRun)
               || p.parser.isSet(p.options.encoding)) {
        line.m_action = Action::Error;
        line.m_error = QCoreApplication::translate(
            "CommandLine", "--format, --dry-run and --encoding go with --import or --export.");
    } else if (p.parser.isSet(p.options.check)) {
        // The workspace folder is a positional argument. This branch therefore returns by itself:
        // the check at the end of the function would refuse the folder as unexpected.
        const QStringList folders = p.parser.positionalArguments();
        if (folders.size() > 1 || p.parser.isSet(p.options.newTask)) {
            line.m_action = Action::Error;
            line.m_error = QCoreApplication::translate(
                "CommandLine", "--check takes one workspace folder, or none for the one in use.");
            return line;
        }
        line.m_action = Action::Check;
        // value(0) gives an empty string when no folder was named, which stands for the workspace
        // in use; indexing an empty list would not be allowed.
        line.m_checkFolder = folders.value(0);
        return line;
    } else if (p.parser.isSet(p.options.remind)) {
        line.m_action = Action::Remind;
    } else if (p.parser.isSet(p.options.smokeTest)) {
        // Stands before --reminders and --new-task, which misuse() allows beside it, so
        // "--smoke-test --new-task" runs the smoke test.
        line.m_action = Action::SmokeTest;
    } else if (p.parser.isSet(p.options.reminders)) {
        line.m_action = Action::Reminders;
    } else if (p.parser.isSet(p.options.newTask)) {
        line.m_action = Action::NewTask;
    }
    // Applies to whatever action was chosen above, so "--help foo" is an error as well. In a
    // lenient look, leftover words are allowed because they may be values of the toolkit's
    // options: "xcb" in "-platform xcb" arrives here as a positional argument. An error found
    // earlier keeps its own text.
    if (line.m_action != Action::Error && !p.parser.positionalArguments().isEmpty() && !lenient) {
        line.m_action = Action::Error;
        line.m_error = QCoreApplication::translate("CommandLine", "Unexpected argument \"%1\".")
                           .arg(p.parser.positionalArguments().constFirst());
    }
    return line;
}

bool CommandLine::needsWindow() const
{
    // An action that is not listed here counts as windowless, so a new one that opens the board
    // has to be added. An export to PDF is answered by needsGui() instead.
    return m_action == Action::Window || m_action == Action::NewTask
        || m_action == Action::Reminders || m_action == Action::SmokeTest;
}

QString CommandLine::helpText()
{
    // Made anew for each call, so the texts follow the translations installed at that moment.
    Parser p;
    return p.parser.helpText();
}

QString CommandLine::versionText()
{
    // Both parts are read from the application's settings, so nameApplication() has to run before
    // this for them to be the program's own.
    return QCoreApplication::applicationName() + QLatin1Char(' ')
        + QCoreApplication::applicationVersion() + QLatin1Char('\n');
}

// Builds the page from top to bottom as one string. The option list follows the declared options
// and their translations, while the other sections are fixed English text that has to be kept in
// step with the program by hand.
QString CommandLine::manPage()
{
    Parser p;
    const QString name = QCoreApplication::applicationName();
    QString page;
    // The date field is left empty, so the page does not change with the day it is made.
    page += QStringLiteral(".TH TREVIK 1 \"\" \"%1 %2\" \"User Commands\"\n")
                .arg(name, QCoreApplication::applicationVersion());
    page += QStringLiteral(".SH NAME\ntrevik \\- %1\n")
                .arg(roffEscaped(QString::fromLatin1(Description)));
    page += QStringLiteral(".SH SYNOPSIS\n.B trevik\n[\\fIOPTION\\fR]...\n");
    page += QStringLiteral(".SH DESCRIPTION\n%1\n.PP\n")
                .arg(roffEscaped(QString::fromLatin1(Description)));
    page += roffEscaped(QStringLiteral(
        "Started without options, trevik opens the board, or brings the window that is already "
        "open to the front: one copy runs at a time. Each task is one JSON file in the \"tasks\" "
        "folder of the workspace folder chosen in the program."));
    page += QStringLiteral("\n.SH OPTIONS\n");
    // Help and version belong to the parser and not to shown(), so they are added at the end.
    const QList<QCommandLineOption> all
        = p.options.shown() + QList<QCommandLineOption> {p.help, p.version};
    for (const QCommandLineOption &option : all) {
        QStringList names;
        // One-letter names get one dash and longer ones two, and the dashes are escaped along with
        // the name. The names "v" and "version" become \fB\-v\fR and \fB\-\-version\fR, joined by
        // a comma.
        for (const QString &optionName : option.names())
            names << QStringLiteral("\\fB%1\\fR")
                         .arg(roffEscaped(
                             (optionName.size() == 1 ? QStringLiteral("-") : QStringLiteral("--"))
                             + optionName));
        page += QStringLiteral(".TP\n") + names.join(QStringLiteral(", "));
        // Switches have no value name; for --add this appends " \fItitle\fR" to the line of names.
        if (!option.valueName().isEmpty())
            page += QStringLiteral(" \\fI%1\\fR").arg(roffEscaped(option.valueName()));
        // The description begins a line of its own, which is where the guard in roffEscaped
        // against a leading control character matters.
        page += QLatin1Char('\n') + roffEscaped(option.description()) + QLatin1Char('\n');
    }
    page += QStringLiteral(".SH EXIT STATUS\n");
    page += roffEscaped(QStringLiteral("0 when the board ran, the task was added or the "
                                       "reminders were said; 1 when the task could not be added "
                                       "or the reminders not said (no workspace chosen yet, a "
                                       "folder that cannot be used, no notification service); 2 "
                                       "for unusable arguments."))
        + QLatin1Char('\n');
    page += QStringLiteral(".SH FILES\n");
    // Appends one tagged paragraph to the page, the path in italics with its explanation below.
    // Both texts go into a single arg() call, so a "%" sequence inside one can't be taken for a
    // placeholder of the other. The environment section uses it for variable names too.
    const auto file = [&page](const char *path, const char *what) {
        page += QStringLiteral(".TP\n.I %1\n%2\n")
                    .arg(roffEscaped(QString::fromLatin1(path)),
                         roffEscaped(QString::fromLatin1(what)));
    };
    file("$XDG_CONFIG_HOME/Orvane/Trevik.conf",
         "The settings: the name, the theme, the workspace folder, the reminder and purge days "
         "(~/.config/Orvane/Trevik.conf when XDG_CONFIG_HOME is not set).");
    file("$XDG_CONFIG_HOME/autostart/com.orvane.Trevik.reminders.desktop",
         "Runs trevik --remind when you log in; written and removed by the setting \"Remind me "
         "when I log in\".");
    file("$XDG_DATA_HOME/Orvane/Trevik/Trevik",
         "The default workspace folder (~/.local/share/Orvane/Trevik/Trevik), made by the first "
         "task saved in it.");
    file("WORKSPACE/tasks/*.json",
         "One task per file, in an open JSON format; other programs may read and write them.");
    page += QStringLiteral(".SH ENVIRONMENT\n");
    file("XDG_CONFIG_HOME, XDG_DATA_HOME",
         "Where the settings and the default workspace are kept, as above.");
    file("XDG_RUNTIME_DIR",
         "Where the running copy listens for a second start, --add and --new-task.");
    file("QT_QPA_PLATFORM",
         "The window system Qt uses (xcb, wayland); offscreen runs the window without a display.");
    page += QStringLiteral(".SH BUGS\n");
    // The address and the mail are filled in before escaping, so that hyphens inside them are
    // escaped too.
    page += roffEscaped(
                QStringLiteral("Report bugs at %1, or by mail to %2.")
                    .arg(QStringLiteral(TREVIK_BUGS_URL), QStringLiteral(TREVIK_FEEDBACK_EMAIL)))
        + QLatin1Char('\n');
    // .nf stops roff from joining lines, so each example keeps its own line until .fi turns
    // filling back on.
    page += QStringLiteral(".SH EXAMPLES\n.nf\n");
    page += roffEscaped(QStringLiteral("trevik --add \"Call the plumber\" --details \"Before "
                                       "Friday\" --column inProgress"))
        + QLatin1Char('\n');
    page += roffEscaped(QStringLiteral("trevik --add \"Renew passport\" --tag home --tag papers "
                                       "--due 2027-03-01"))
        + QLatin1Char('\n');
    page += roffEscaped(QStringLiteral("trevik --check ~/Dropbox/Tasks")) + QLatin1Char('\n');
    page += roffEscaped(QStringLiteral("trevik --remind    # from a timer of your own, e.g. a "
                                       "systemd user timer"))
        + QLatin1Char('\n');
    page += QStringLiteral(".fi\n");
    page += QStringLiteral(".SH SEE ALSO\n");
    // .BR sets its arguments in bold and roman by turns: the name bold, the section number roman.
    // The hyphen is escaped by hand because this line holds macros and does not go through
    // roffEscaped.
    page += QStringLiteral(".BR xdg\\-open (1),\n.BR unison (1),\n.BR syncthing (1)\n");
    return page;
}
