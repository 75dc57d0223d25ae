/*
 * Encodes a picture as a PNG held in memory. Codificar_Png turns the image into RGB rows,
 * Comprimir deflates them into one stream, and Bloco wraps each part as a chunk, its numbers
 * written by Numero. The stream is complete before the first chunk is made, so a failed
 * compression gives an empty result and not half a file.
 */
#include "ui/png.h"

#include <QImage>
#include <QtEndian>

#include <zlib.h>

namespace {

constexpr int NIVEL_ZLIB = 3;

void Numero(QByteArray& destino, quint32 numero) {
    char bytes[4];
    qToBigEndian(numero, bytes);
    destino.append(bytes, 4);
}

// Length, type, data and the CRC of type and data.
void Bloco(QByteArray& png, const char (&tipo)[5], const QByteArray& dados) {
    Numero(png, static_cast<quint32>(dados.size()));
    // The CRC covers the type and the data but not the length. An offset is kept, since append may
    // move the buffer and leave a pointer stale.
    const qsizetype inicio = png.size();
    png.append(tipo, 4);
    png.append(dados);
    const auto* bytes = reinterpret_cast<const Bytef*>(png.constData() + inicio);
    Numero(png,
           static_cast<quint32>(crc32(crc32(0, nullptr, 0), bytes, static_cast<uInt>(png.size() - inicio))));
}

// The rows, each behind its filter byte 0, deflated as one zlib stream.
QByteArray Comprimir(const QImage& rgb) {
    z_stream fluxo{};
    if (deflateInit(&fluxo, NIVEL_ZLIB) != Z_OK) {
        return {};
    }
    // Three bytes a pixel, leaving out the padding QImage adds to bring a row to a multiple of 4:
    // 977 pixels give 2931 bytes of a 2932-byte row.
    const auto largura = static_cast<uInt>(rgb.width()) * 3;
    QByteArray saida;
    char bloco[64 * 1024];
    auto passar = [&](const Bytef* dados, uInt tamanho, int fim) {
        fluxo.next_in = const_cast<Bytef*>(dados);
        fluxo.avail_in = tamanho;
        int estado = Z_OK;
        // A full output buffer may mean that more is waiting, so deflate is called again; with
        // Z_FINISH it goes on until the stream ends.
        do {
            fluxo.next_out = reinterpret_cast<Bytef*>(bloco);
            fluxo.avail_out = sizeof bloco;
            estado = deflate(&fluxo, fim);
            saida.append(bloco, static_cast<qsizetype>(sizeof bloco - fluxo.avail_out));
        } while (estado == Z_OK && (fluxo.avail_out == 0 || (fim == Z_FINISH && estado != Z_STREAM_END)));
        // Z_BUF_ERROR is no failure between rows: it comes when the call before filled the buffer
        // exactly and nothing was left to give.
        return fim == Z_FINISH ? estado == Z_STREAM_END : estado == Z_OK || estado == Z_BUF_ERROR;
    };
    const Bytef sem_filtro = 0;
    bool ok = true;
    for (int y = 0; ok && y < rgb.height(); ++y) {
        ok = passar(&sem_filtro, 1, Z_NO_FLUSH) && passar(rgb.constScanLine(y), largura, Z_NO_FLUSH);
    }
    ok = ok && passar(nullptr, 0, Z_FINISH);
    deflateEnd(&fluxo);
    return ok ? saida : QByteArray();
}

} // namespace

QByteArray Codificar_Png(const QImage& imagem) {
    // Qt's own conversion, as its writer makes: the same pixels in the same bytes per row.
    const QImage rgb = imagem.convertToFormat(QImage::Format_RGB888);
    const QByteArray linhas = Comprimir(rgb);
    if (linhas.isEmpty()) {
        return {};
    }
    QByteArray png("\x89PNG\r\n\x1a\n", 8);
    QByteArray cabecalho;
    Numero(cabecalho, static_cast<quint32>(rgb.width()));
    Numero(cabecalho, static_cast<quint32>(rgb.height()));
    cabecalho.append("\x08\x02\x00\x00\x00", 5); // 8 bits, RGB, deflate, no filter method, no interlace
    Bloco(png, "IHDR", cabecalho);
    if (rgb.dotsPerMeterX() > 0 && rgb.dotsPerMeterY() > 0) {
        QByteArray resolucao;
        Numero(resolucao, static_cast<quint32>(rgb.dotsPerMeterX()));
        Numero(resolucao, static_cast<quint32>(rgb.dotsPerMeterY()));
        resolucao.append('\x01'); // per metre
        Bloco(png, "pHYs", resolucao);
    }
    Bloco(png, "IDAT", linhas);
    Bloco(png, "IEND", {});
    return png;
}
