#!/usr/bin/perl
# The changes behind scripts/mutate.sh: lists the small changes a C++ source file allows, and makes one.
#
#   mutate.pl list FILE RANGES MAX SEED NAME
#       prints the changes, one a line, tab-separated: line, column, the text replaced, its replacement and a
#       description. RANGES is "A-B" or "A", several separated by commas; with MAX > 0 only a sample of MAX
#       changes that depends on SEED, NAME (the file's name in the repository) and the changes themselves.
#   mutate.pl apply FILE LINE COLUMN FROM TO
#       replaces FROM at LINE and COLUMN (both as listed) by TO, in place; fails if FROM is not there.
#
# Columns count characters of UTF-8 text. The same file gives the same list on every run.
use strict;
use warnings;
use Digest::MD5 qw(md5_hex);

binmode STDOUT, ':utf8';
binmode STDERR, ':utf8';

my %flip = ("<" => "<=", "<=" => "<", ">" => ">=", ">=" => ">", "==" => "!=", "!=" => "==");
my %reverse = (Down => "Up", Up => "Down", Left => "Right", Right => "Left");
my $declaration = qr/^(?:(?:const|constexpr|static|inline|thread_local)\s+)*[A-Za-z_][\w:]*(?:<[^;=]*>)?[\s*&]+[A-Za-z_]\w*\s*(?:=|\{|;|\(|\[)/;
my $keyword = qr/^(?:case|default|using|namespace|typedef|struct|class|enum|template|static_assert|constexpr|static|const|auto|extern|inline|public|private|protected|friend|goto|Q_\w+|return\s+\S)/;

sub readLines {
    my ($file) = @_;
    open my $in, "<:utf8", $file or die "$file: $!\n";
    my @lines = <$in>;
    close $in;
    return @lines;
}

# The code of a line with comments and the insides of literals blanked out, columns kept. A block comment
# that stays open is carried to the next line through $inBlockComment.
sub codeOf {
    my ($line, $inBlockComment) = @_;
    my $code = "";
    my $pos = 0;
    while ($pos < length $line) {
        if ($$inBlockComment) {
            my $end = index($line, "*/", $pos);
            if ($end < 0) { $code .= " " x (length($line) - $pos); $pos = length $line; next; }
            $code .= " " x ($end + 2 - $pos); $pos = $end + 2; $$inBlockComment = 0; next;
        }
        my $rest = substr($line, $pos);
        if ($rest =~ /^\/\//) { $code .= " " x length $rest; last; }
        if ($rest =~ /^\/\*/) { $$inBlockComment = 1; $code .= "  "; $pos += 2; next; }
        if ($rest =~ /^(["'])((?:\\.|(?!\1).)*)\1/) {
            $code .= $1 . (" " x length $2) . $1; $pos += length($2) + 2; next;
        }
        $code .= substr($line, $pos, 1); $pos++;
    }
    return $code;
}

# The changes of one line, as [column, from, to, description], by column.
sub changesOfLine {
    my ($line, $code, $trimmed, $previousCode) = @_;
    my @here;
    while ($code =~ /(?<=\s)(<=|>=|==|!=|<|>)(?=\s)/g) {
        push @here, [$-[1], $1, $flip{$1}, "$1 -> $flip{$1}"];
    }
    while ($code =~ /\b(true|false)\b/g) {
        my $to = $1 eq "true" ? "false" : "true";
        push @here, [$-[1], $1, $to, "$1 -> $to"];
    }
    while ($code =~ /(?<![\w.'])(\d+)(?![\w.'])/g) {
        my $to = $1 + 1;
        push @here, [$-[1], $1, $to, "$1 -> $to"];
    }
    # A case label reversed would only repeat another.
    while ($trimmed !~ /^case\b/ && $code =~ /(?:(?<=FlowDirection::)|(?<![\w.>:]))(Down|Up|Left|Right)\b(?!\s*\()/g) {
        push @here, [$-[1], $1, $reverse{$1}, "$1 -> $reverse{$1}"];
    }
    # A whole statement on one line, in a place where a statement starts.
    my $opens = () = $trimmed =~ /[({]/g;
    my $closes = () = $trimmed =~ /[)}]/g;
    if ($trimmed =~ /;$/ && $trimmed =~ /^(?:[A-Za-z_]|\+\+|--)/ && $opens == $closes
        && $trimmed !~ $keyword && ($trimmed !~ $declaration || $trimmed =~ /^(?:delete|return|else|throw)\b/)
        && $previousCode =~ /(?:[;{}:)]|\belse)$/) {
        my $column = index($code, $trimmed);
        my $shown = substr($line, $column, length $trimmed);
        push @here, [$column, $shown, ";", "delete: $shown"];
    }
    return sort { $a->[0] <=> $b->[0] } @here;
}

# Every change of the file within the line ranges, as [line, column, from, to, description]. Comments,
# preprocessor lines and assertions are left alone.
sub changesOfFile {
    my ($file, @ranges) = @_;
    my @lines = readLines($file);
    my (@changes, $inBlockComment, $inAssert);
    my $previousCode = ";";
    for my $i (0 .. $#lines) {
        my $n = $i + 1;
        my $line = $lines[$i];
        chomp $line;
        my $code = codeOf($line, \$inBlockComment);
        my $trimmed = $code;
        $trimmed =~ s/^\s+|\s+$//g;
        my $wasPrevious = $previousCode;
        $previousCode = $trimmed if length $trimmed;
        if ($trimmed =~ /static_assert/) { $inAssert = 1; }
        if ($inAssert) { $inAssert = 0 if $trimmed =~ /;$/; next; }
        next unless grep { $n >= $_->[0] && $n <= $_->[1] } @ranges;
        next if $trimmed =~ /^#/ || $trimmed =~ /\b(?:Q_ASSERT\w*|assert)\s*\(/ || !length $trimmed;
        push @changes, map { [$n, @$_] } changesOfLine($line, $code, $trimmed, $wasPrevious);
    }
    return @changes;
}

# The key as MD5 takes it: characters beyond Latin-1 (a statement with "€" in a literal) as UTF-8 bytes.
sub hashable {
    my ($key) = @_;
    utf8::encode($key) if $key =~ /[^\x00-\xff]/;
    return $key;
}

# A sample of $max changes, in file order, chosen by a hash of the seed, the file's name and each change.
sub sample {
    my ($max, $seed, $name, @changes) = @_;
    return @changes unless $max > 0 && @changes > $max;
    my @keyed = map { [md5_hex(hashable(join ":", $seed, $name, $_->[0], $_->[1], $_->[3])), $_] } @changes;
    my @chosen = map { $_->[1] } (sort { $a->[0] cmp $b->[0] } @keyed)[0 .. $max - 1];
    return sort { $a->[0] <=> $b->[0] || $a->[1] <=> $b->[1] } @chosen;
}

sub list {
    my ($file, $ranges, $max, $seed, $name) = @_;
    my @ranges = map { /^(\d+)(?:-(\d+))?$/ or die "bad line range $_\n"; [$1, $2 // $1] } split /,/, $ranges;
    print join("\t", @$_), "\n" for sample($max, $seed, $name, changesOfFile($file, @ranges));
}

sub apply {
    my ($file, $ln, $col, $from, $to) = @_;
    my @lines = readLines($file);
    $ln >= 1 && $ln <= @lines or die "$file has no line $ln\n";
    substr($lines[$ln - 1], $col, length $from) eq $from or die "line $ln column $col is not \"$from\"\n";
    substr($lines[$ln - 1], $col, length $from) = $to;
    open my $out, ">:utf8", $file or die "$file: $!\n";
    print $out @lines;
    close $out or die "$file: $!\n";
}

my %commands = (list => [\&list, 5], apply => [\&apply, 5]);
my $command = shift @ARGV // "";
my ($run, $arguments) = @{ $commands{$command} // [] };
$run && @ARGV == $arguments or die "usage: mutate.pl list FILE RANGES MAX SEED NAME | apply FILE LINE COLUMN FROM TO\n";
$run->(@ARGV);
