// What the web tests share: the module, the native exporter and simulator, scratch folders.
'use strict';
const { execFileSync } = require('node:child_process');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');

const RAIZ = path.resolve(__dirname, '../../..');
const BIN = process.env.GR_BIN || path.join(RAIZ, 'build/dev/bin');
// The file loaded, whole path: the benchmark gives its size.
const MODULO = require.resolve(process.env.GR_MODULO || path.join(RAIZ, 'build/web/site/gerador.js'));
const EXEMPLOS = path.join(RAIZ, 'examples');
// An event whose races with pilots fit no phase: the two phase messages, in this order.
const FASES_ERRADAS = path.join(RAIZ, 'tests/apps/ui/data/fases_erradas.ini');
const AVISOS_FASES_ERRADAS = ['Distribução de pilotos inválida!!!', '´Corridas abaixo de semi-finais!!!'];

const GeradorRelatorio = require(MODULO);

// A folder that goes away when the process ends.
function pastaTemporaria(prefixo) {
  const pasta = fs.mkdtempSync(path.join(os.tmpdir(), prefixo));
  process.on('exit', () => fs.rmSync(pasta, { recursive: true, force: true }));
  return pasta;
}

// The exporter's flags for an options object of the interface, from the core's table of the
// display options (core/report/opcoes.h, read here so that this stays synchronous); a missing option
// sends no flag.
const FLAGS = Object.fromEntries(Array.from(
  fs.readFileSync(path.join(RAIZ, 'core/report/opcoes.h'), 'utf8').matchAll(/\{&SOpcoes::\w+,\s*"(\w+)",\s*"CK_\w+",[^}]*?Grupo_Opcao::\w+,\s*"([\w-]+)"/g),
  ([, nome, flag]) => [nome, [`--${flag}`, `--sem-${flag}`]]));

function flagsDe(opcoes) {
  const flags = [];
  for (const [nome, valor] of Object.entries(opcoes)) {
    flags.push(FLAGS[nome][valor ? 0 : 1]);
  }
  return flags;
}

// Runs the native exporter into a new folder; gives the files it wrote, in its order.
function exportar(arquivo, opcoes, paraNavegador, pasta, extras = []) {
  fs.mkdirSync(pasta, { recursive: true });
  const args = ['exportar', arquivo, '--saida', pasta, ...flagsDe(opcoes), ...extras];
  if (!paraNavegador) {
    args.push('--embutida');
  }
  const saida = execFileSync(path.join(BIN, 'gerador-relatorio-cli'), args, { encoding: 'utf8', stdio: ['ignore', 'pipe', 'pipe'] });
  return saida.split('\n').filter((linha) => linha !== '');
}

// The exporter's campeonato.htm (browser and embedded variants) and campeonato.csv.
function campeonatoExportado(arquivos, argumentos, pasta) {
  const saidas = {};
  for (const [variante, extra] of [['navegador', []], ['embutida', ['--embutida']]]) {
    const destino = path.join(pasta, variante);
    execFileSync(path.join(BIN, 'gerador-relatorio-cli'), ['campeonato', ...arquivos, '--saida', destino, ...argumentos, ...extra], { stdio: 'ignore' });
    saidas[variante] = fs.readFileSync(path.join(destino, 'campeonato.htm'));
    saidas.csv = fs.readFileSync(path.join(destino, 'campeonato.csv'));
  }
  return saidas;
}

// A simulated event written by gerador-evento.
function simular(arquivo, argumentos) {
  execFileSync(path.join(BIN, 'gerador-evento'), [...argumentos, arquivo], { stdio: 'ignore' });
  return arquivo;
}

// A .zip read by Python's zipfile (not the library that wrote it): [path, bytes, date] of each
// entry, in the archive's order; a damaged archive throws.
function lerZip(bytes) {
  const programa = 'import base64, json, sys, zipfile, io\n' +
    'z = zipfile.ZipFile(io.BytesIO(sys.stdin.buffer.read()))\n' +
    'assert z.testzip() is None\n' +
    'print(json.dumps([[i.filename, base64.b64encode(z.read(i)).decode(), list(i.date_time)] for i in z.infolist()]))';
  // Room for archives of pictures: the default 1 MB of output would cut them.
  const lista = JSON.parse(execFileSync('python3', ['-c', programa], { input: bytes, encoding: 'utf8', maxBuffer: 1 << 28 }));
  return lista.map(([nome, base64, data]) => [nome, Buffer.from(base64, 'base64'), data]);
}

module.exports = { RAIZ, BIN, EXEMPLOS, FASES_ERRADAS, AVISOS_FASES_ERRADAS, MODULO, GeradorRelatorio, pastaTemporaria, exportar, simular, flagsDe, campeonatoExportado, lerZip };
